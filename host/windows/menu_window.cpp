/*
 * Shows the launcher's menu as a borderless native window and turns clicks, double-clicks and
 * Enter on its controls into launcher events. The constructor builds the picture, font, window
 * class, window and controls, in that order; run() raises Load while the window is still hidden
 * and then pumps messages. Input goes from windowProc through handle() and command() to raise(),
 * whose handlers call back into the same object through the FormsHost methods. Once ended_ is set
 * no further event is raised, and run() returns exitCode_.
 */
#include <host/windows/menu_window.h>

#include <host/windows/services.h>
#include <host/windows/system_text.h>

#include <host/common/list_order.h>
#include <host/common/text.h>

#include <commctrl.h>

#include <algorithm>
#include <cmath>
#include <ranges>

namespace host::windows {

namespace {

constexpr wchar_t windowClass[] = L"StakroMenuWindow";
// Control ids start above the dialog manager's IDOK and IDCANCEL, which it
// sends for Enter and Esc: no control answers those, so the window has no
// default or cancel button.
constexpr int firstControlId = 100;

// An inch is 1440 twips, so 96 pixels per inch gives 15 twips to a pixel and 120 gives 12. The
// process must be DPI aware by now, as runMenu sees to, or the system may report a nominal 96.
double twipsPerPixel(int logicalPixelsIndex)
{
    const HDC screen = GetDC(nullptr);
    const int pixelsPerInch = GetDeviceCaps(screen, logicalPixelsIndex);
    ReleaseDC(nullptr, screen);
    return 1440.0 / pixelsPerInch;
}

int toPixels(launcher::Twips twips, double twipsPerPixel)
{
    return static_cast<int>(std::lround(twips / twipsPerPixel));
}

[[noreturn]] void failWith(const std::string& what)
{
    throw launcher::HostError(what + ": " + systemReason(GetLastError()));
}

void registerWindowClass(HINSTANCE instance, WNDPROC procedure)
{
    WNDCLASSEXW windowClassInfo{};
    windowClassInfo.cbSize = sizeof windowClassInfo;
    windowClassInfo.lpfnWndProc = procedure;
    windowClassInfo.hInstance = instance;
    windowClassInfo.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // What the picture leaves uncovered shows the window's background colour.
    windowClassInfo.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    windowClassInfo.lpszClassName = windowClass;
    if (!RegisterClassExW(&windowClassInfo))
        failWith("Cannot register the menu's window class");
}

} // namespace

// The description and the bindings are referred to, not copied, so both must outlive the window.
// The initialisers rely on the header's member order: the two scales are declared before the pixel
// sizes computed from them.
MenuWindow::MenuWindow(HINSTANCE instance, const launcher::WindowDescription& description,
                       std::span<const launcher::EventBinding> bindings)
    : description_(description), bindings_(bindings), twipsPerPixelX_(twipsPerPixel(LOGPIXELSX)),
      twipsPerPixelY_(twipsPerPixel(LOGPIXELSY)), left_(toPixels(description.left, twipsPerPixelX_)),
      top_(toPixels(description.top, twipsPerPixelY_)), width_(toPixels(description.width, twipsPerPixelX_)),
      height_(toPixels(description.height, twipsPerPixelY_))
{
    picture_.reset(static_cast<HBITMAP>(
        LoadImageW(instance, wideFromUtf8(description.picture).c_str(), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
    if (!picture_)
        failWith("Cannot load the picture " + std::string(description.picture));
    BITMAP bitmap{};
    GetObjectW(picture_.get(), sizeof bitmap, &bitmap);
    pictureSize_ = {bitmap.bmWidth, bitmap.bmHeight};

    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    font_.reset(CreateFontIndirectW(&metrics.lfMessageFont));

    registerWindowClass(instance, &MenuWindow::windowProc);
    // With no border the window is a pop-up: no caption, so no minimise or
    // maximise button either, and the caption is known to the system only. A
    // tool window gets no taskbar button.
    const DWORD extendedStyle = description.showInTaskbar ? WS_EX_APPWINDOW : WS_EX_TOOLWINDOW;
    // The returned handle is ignored because windowProc stores it in window_ during WM_NCCREATE,
    // through the this pointer passed last. If creation fails, window_ is null here, either never
    // set or cleared again by WM_NCDESTROY.
    CreateWindowExW(extendedStyle, windowClass, toWide(description.caption).c_str(), WS_POPUP | WS_CLIPCHILDREN, left_,
                    top_, width_, height_, nullptr, nullptr, instance, this);
    if (window_ == nullptr)
        failWith("Cannot create the menu's window");
    try {
        createControls(instance);
    } catch (...) {
        // A constructor that throws gets no destructor call, so the window has to go here, while
        // the members its messages write to still exist.
        DestroyWindow(window_);
        throw;
    }
}

// window_ is already null if the system closed the window. Otherwise the window goes first and the
// members after it, so the controls are gone before the font they draw with is deleted.
MenuWindow::~MenuWindow()
{
    if (window_ != nullptr)
        DestroyWindow(window_);
}

void MenuWindow::createControls(HINSTANCE instance)
{
    // Created in tab order, so that the dialog manager's Tab and Shift+Tab
    // follow it.
    std::vector<const launcher::ControlDescription*> inTabOrder;
    for (const auto& control : description_.controls)
        inTabOrder.push_back(&control);
    std::ranges::sort(inTabOrder, {}, &launcher::ControlDescription::tabIndex);

    for (const launcher::ControlDescription* control : inTabOrder) {
        const bool isList = control->kind == launcher::ControlKind::ListBox;
        const DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP |
                            (isList ? WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT : BS_PUSHBUTTON);
        // The id encodes the place in controls_, so command() gets back to the control by
        // subtraction: for Mainmenus the list is 100, Run 101 and exit_btn 102. This holds because
        // one entry is pushed for each control created.
        const int id = firstControlId + static_cast<int>(controls_.size());
        const HWND handle = CreateWindowExW(
            isList ? WS_EX_CLIENTEDGE : 0, isList ? L"LISTBOX" : L"BUTTON", toWide(control->caption).c_str(), style,
            toPixels(control->left, twipsPerPixelX_), toPixels(control->top, twipsPerPixelY_),
            toPixels(control->width, twipsPerPixelX_), toPixels(control->height, twipsPerPixelY_), window_,
            reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
        if (handle == nullptr)
            failWith("Cannot create the control " + std::string(control->name));
        SendMessageW(handle, WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), FALSE);
        if (!isList)
            SetWindowSubclass(handle, &MenuWindow::buttonProc, 0, 0);
        controls_.push_back({handle, control});
    }
    const auto list = std::ranges::find(controls_, launcher::ControlKind::ListBox,
                                        [](const Control& control) { return control.description->kind; });
    if (list == controls_.end())
        throw launcher::HostError("The menu's window has no list box");
    // Taken only once controls_ is complete, since push_back can move the elements and leave an
    // earlier pointer dangling.
    list_ = &*list;
    focus_ = controls_.front().handle;
}

int MenuWindow::run()
{
    // Load runs before the window is shown, so its centring and list filling are not seen. A
    // failed Load and an endProgram() call during Load both set ended_, and the message loop is
    // then never entered.
    raise(description_.name, launcher::EventKind::Load);
    if (ended_)
        return exitCode_;
    ShowWindow(window_, SW_SHOW);
    UpdateWindow(window_);
    SetFocus(focus_);

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // The dialog manager moves the focus on Tab and Shift+Tab.
        if (IsDialogMessageW(window_, &message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return exitCode_;
}

LRESULT CALLBACK MenuWindow::windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto* self = static_cast<MenuWindow*>(reinterpret_cast<const CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<MenuWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self == nullptr)
        return DefWindowProcW(window, message, wParam, lParam);
    return self->handle(window, message, wParam, lParam);
}

LRESULT MenuWindow::handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT:
        paint();
        return 0;
    case WM_COMMAND:
        command(LOWORD(wParam), HIWORD(wParam));
        return 0;
    case WM_ACTIVATE:
        // A window that is no dialog forgets its focused control when it is
        // deactivated (by a message box, say): remember it to give it back.
        if (LOWORD(wParam) == WA_INACTIVE) {
            const HWND focused = GetFocus();
            if (focused != nullptr && IsChild(window, focused))
                focus_ = focused;
        }
        break;
    // The default handling of WM_ACTIVATE gives the focus to the window itself; it arrives here
    // and is passed on to the remembered control.
    case WM_SETFOCUS:
        SetFocus(focus_);
        return 0;
    case WM_DESTROY:
        // Closed at the system's request (Alt+F4, say): the program ends.
        ended_ = true;
        PostQuitMessage(exitCode_);
        return 0;
    case WM_NCDESTROY:
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        // Keeps the destructor from destroying the window a second time. The default procedure
        // below still gets the handle, from the parameter rather than from this member.
        window_ = nullptr;
        break;
    default:
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

LRESULT CALLBACK MenuWindow::buttonProc(HWND button, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR)
{
    switch (message) {
    case WM_GETDLGCODE: {
        // Not a push button to the dialog manager, which would otherwise make
        // it the default button when Tab reaches it; Enter is taken here.
        LRESULT code = DefSubclassProc(button, message, wParam, lParam) & ~(DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON);
        // lParam is null when the question is a general one and points to the message when it is
        // about a particular key. Only Enter is claimed, so Tab still moves the focus. One
        // comparison serves both messages, as VK_RETURN and the carriage return character are both
        // 13.
        const auto* key = reinterpret_cast<const MSG*>(lParam);
        if (key != nullptr && (key->message == WM_KEYDOWN || key->message == WM_CHAR) && key->wParam == VK_RETURN)
            code |= DLGC_WANTMESSAGE;
        return code;
    }
    case WM_KEYDOWN:
        // Enter presses the focused button, as Space does.
        if (wParam == VK_RETURN) {
            SendMessageW(GetParent(button), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(button), BN_CLICKED),
                         reinterpret_cast<LPARAM>(button));
            return 0;
        }
        break;
    case WM_CHAR:
        if (wParam == L'\r')
            return 0;
        break;
    case WM_NCDESTROY:
        RemoveWindowSubclass(button, &MenuWindow::buttonProc, 0);
        break;
    default:
        break;
    }
    return DefSubclassProc(button, message, wParam, lParam);
}

// Turns the id back into a place: 101 becomes 1, the second control in tab order. Combinations of
// kind and notification other than the two below are ignored, such as a list's selection change.
void MenuWindow::command(int id, int notification)
{
    const auto place = static_cast<std::size_t>(id - firstControlId);
    if (id < firstControlId || place >= controls_.size())
        return; // IDOK or IDCANCEL from Enter or Esc in the list: nothing happens
    const launcher::ControlDescription& control = *controls_[place].description;
    if (control.kind == launcher::ControlKind::CommandButton && notification == BN_CLICKED)
        raise(control.name, launcher::EventKind::Click);
    else if (control.kind == launcher::ControlKind::ListBox && notification == LBN_DBLCLK)
        raise(control.name, launcher::EventKind::DblClick);
}

// A HostError comes back from raiseEvent as a value and is shown to the user here. After a failed
// Click or DblClick the menu carries on; a failed Load ends the program with exit code 1.
void MenuWindow::raise(std::string_view object, launcher::EventKind event)
{
    if (ended_)
        return;
    if (const auto error = launcher::raiseEvent(bindings_, *this, object, event)) {
        report(*error);
        if (event == launcher::EventKind::Load) {
            exitCode_ = 1;
            ended_ = true;
        }
    }
}

void MenuWindow::report(const launcher::HostError& error) const
{
    const HWND owner = window_ != nullptr && IsWindowVisible(window_) ? window_ : nullptr;
    MessageBoxW(owner, wideFromUtf8(error.what()).c_str(), toWide(description_.caption).c_str(),
                MB_OK | MB_ICONEXCLAMATION);
}

void MenuWindow::paint() const
{
    PAINTSTRUCT painting;
    const HDC target = BeginPaint(window_, &painting);
    const HDC source = CreateCompatibleDC(target);
    const HGDIOBJ previous = SelectObject(source, picture_.get());
    // Unscaled, at the top-left corner.
    BitBlt(target, 0, 0, pictureSize_.cx, pictureSize_.cy, source, 0, 0, SRCCOPY);
    // The context's first bitmap is put back before DeleteDC, so that picture_ is selected nowhere
    // when it is later deleted.
    SelectObject(source, previous);
    DeleteDC(source);
    EndPaint(window_, &painting);
}

void MenuWindow::move() const
{
    SetWindowPos(window_, nullptr, left_, top_, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

std::u16string MenuWindow::itemText(int index) const
{
    const LRESULT length = SendMessageW(list_->handle, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
    if (length == LB_ERR)
        return {};
    // The reported length leaves out the terminating null that LB_GETTEXT also writes: an item of
    // 4 characters needs room for 5, and the resize brings the string back to 4.
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        SendMessageW(list_->handle, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()))));
    return fromWide(text);
}

double MenuWindow::screenWidth() const
{
    return GetSystemMetrics(SM_CXSCREEN) * twipsPerPixelX_;
}

double MenuWindow::screenHeight() const
{
    return GetSystemMetrics(SM_CYSCREEN) * twipsPerPixelY_;
}

double MenuWindow::windowWidth() const
{
    return width_ * twipsPerPixelX_;
}

double MenuWindow::windowHeight() const
{
    return height_ * twipsPerPixelY_;
}

// move() sends both coordinates, so the top stays at its last value. Centring at 15 twips per
// pixel on a screen 1920 pixels wide asks for (28800 - 8100) / 2 = 10350 twips, which is 690
// pixels.
void MenuWindow::setWindowLeft(std::int32_t twips)
{
    left_ = toPixels(twips, twipsPerPixelX_);
    move();
}

void MenuWindow::setWindowTop(std::int32_t twips)
{
    top_ = toPixels(twips, twipsPerPixelY_);
    move();
}

void MenuWindow::addListItem(std::u16string_view text)
{
    // Inserted where the shared order puts it, after any equal item, rather
    // than sorted by the system's own collation.
    WPARAM place = static_cast<WPARAM>(-1); // the end
    if (list_->description->sorted) {
        const auto items = std::views::iota(0, static_cast<int>(SendMessageW(list_->handle, LB_GETCOUNT, 0, 0)));
        // Binary search for the first item that text sorts before. It needs the items to be in
        // that order already, which holds because they all come in through this method. If text
        // sorts before the third item but not the second, place is 2.
        const auto after =
            std::ranges::partition_point(items, [&](int index) { return !host::sortsBefore(text, itemText(index)); });
        place = static_cast<WPARAM>(after - items.begin());
    }
    const std::wstring wide = toWide(text);
    if (SendMessageW(list_->handle, LB_INSERTSTRING, place, reinterpret_cast<LPARAM>(wide.c_str())) < 0)
        throw launcher::HostError("The list cannot take the item " + host::toUtf8(text));
}

std::u16string MenuWindow::listText() const
{
    const LRESULT selected = SendMessageW(list_->handle, LB_GETCURSEL, 0, 0);
    if (selected == LB_ERR)
        return {};
    return itemText(static_cast<int>(selected));
}

void MenuWindow::changeDirectory(std::u16string_view path)
{
    // Qualified to reach the free function; the bare name would find this member and call itself
    // without end.
    windows::changeDirectory(path);
}

double MenuWindow::launchProgram(std::u16string_view commandLine, int windowStyle)
{
    return windows::launchProgram(commandLine, windowStyle);
}

void MenuWindow::endProgram()
{
    // The flag stops further events at once, while the quit message ends the loop only when
    // GetMessageW reaches it.
    ended_ = true;
    PostQuitMessage(exitCode_);
}

} // namespace host::windows
