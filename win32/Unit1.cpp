#include "win32/Unit1.h"

#include <commctrl.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "form/WindowDescription.h"
#include "platform/os/LocaleNumeric.h"
#include "platform/os/windows/WideText.h"
#include "report/DecimalSeparator.h"
#include "win32/MessageBoxes.h"
#include "win32/Resources.h"

namespace sepic {

namespace {

constexpr wchar_t kFormClass[] = L"TForm1";
constexpr wchar_t kPanelClass[] = L"TPanel";
constexpr wchar_t kImageClass[] = L"TImage";
constexpr int kButton1Id = 100;
constexpr int kFirstEditId = 101;
// Tahoma 8 pt at the design's 96 pixels per inch: a character height of 11 pixels.
constexpr int kDesignDpi = 96;
constexpr int kPointsPerInch = 72;

template <typename Owner>
Owner* OwnerOf(HWND window) {
  return reinterpret_cast<Owner*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
}

void RegisterClass(HINSTANCE instance, const wchar_t* name, WNDPROC procedure, HICON icon) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.style = CS_HREDRAW | CS_VREDRAW;
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = instance;
  windowClass.hIcon = icon;
  windowClass.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = name;
  if (::RegisterClassExW(&windowClass) == 0 && ::GetLastError() != ERROR_CLASS_ALREADY_EXISTS) {
    throw std::runtime_error("window class could not be registered");
  }
}

HWND CreateChild(const wchar_t* className, const std::wstring& text, DWORD style, DWORD extendedStyle,
                 int left, int top, int width, int height, HWND parent, int id, HINSTANCE instance) {
  HWND child = ::CreateWindowExW(extendedStyle, className, text.c_str(), WS_CHILD | WS_VISIBLE | style, left,
                                 top, width, height, parent,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
  if (child == nullptr) throw std::runtime_error("a control could not be created");
  return child;
}

}  // namespace

TForm1::TForm1(HINSTANCE instance, Language language) : instance_(instance) {
  services_.messageBoxes = &WindowsMessageBoxes();
  services_.language = language;
  const FormWords& words = FormTexts(language);
  services_.decimalSeparator = [this] { return decimalSeparator_; };
  INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
  ::InitCommonControlsEx(&controls);
  ReadDecimalSeparator();
  taskbarCreated_ = ::RegisterWindowMessageW(L"TaskbarCreated");

  HICON icon = ::LoadIconW(instance, L"" SEPIC_ICON_NAME);
  RegisterClass(instance, kFormClass, &FormProcedure, icon);
  RegisterClass(instance, kPanelClass, &PanelProcedure, nullptr);
  RegisterClass(instance, kImageClass, &ImageProcedure, nullptr);
  schematic_ = static_cast<HBITMAP>(::LoadImageW(instance, L"" SEPIC_SCHEMATIC_NAME, IMAGE_BITMAP, 0, 0, 0));
  font_ =
      ::CreateFontW(-::MulDiv(kFontPointSize, kDesignDpi, kPointsPerInch), 0, 0, 0, FW_NORMAL, FALSE, FALSE,
                    FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                    DEFAULT_PITCH | FF_SWISS, windows::Widen(kFontFamilies.front()).c_str());

  const DWORD style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
  RECT frame{0, 0, kClientWidth, kClientHeight};
  ::AdjustWindowRectEx(&frame, style, FALSE, 0);
  Form1Handle = ::CreateWindowExW(
      WS_EX_CONTROLPARENT, kFormClass, windows::Widen(words.windowCaption).c_str(), style, CW_USEDEFAULT,
      CW_USEDEFAULT, frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr, instance, this);
  if (Form1Handle == nullptr) throw std::runtime_error("the main window could not be created");
  CreateControls();
  CreateHints();
  PlacePanelAndImage();
}

TForm1::~TForm1() {
  if (Form1Handle != nullptr && ::IsWindow(Form1Handle)) ::DestroyWindow(Form1Handle);
  if (font_ != nullptr) ::DeleteObject(font_);
  if (schematic_ != nullptr) ::DeleteObject(schematic_);
}

void TForm1::CreateControls() {
  const FormWords& words = FormTexts(services_.language);
  // Creation order is tab order: the panel first of the window's controls, and within
  // it the button before the fields.
  Panel1 = CreateChild(kPanelClass, L"", WS_CLIPSIBLINGS, WS_EX_CONTROLPARENT, 0,
                       kClientHeight - kPanelHeight, kClientWidth, kPanelHeight, Form1Handle, 0, instance_);
  ::SetWindowLongPtrW(Panel1, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  Image1 = CreateChild(kImageClass, L"", 0, 0, 0, 0, kClientWidth, kClientHeight - kPanelHeight, Form1Handle,
                       0, instance_);
  ::SetWindowLongPtrW(Image1, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));

  // Neither the default nor the cancel button: a plain push button.
  Button1 = CreateChild(L"BUTTON", windows::Widen(words.buttonCaption), WS_TABSTOP | BS_PUSHBUTTON, 0,
                        kButtonLeft, kButtonTop, kButtonWidth, kButtonHeight, Panel1, kButton1Id, instance_);
  ::SendMessageW(Button1, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);

  HDC context = ::GetDC(Panel1);
  HGDIOBJ previousFont = ::SelectObject(context, font_);
  for (std::size_t i = 0; i < kInputCount; ++i) {
    const FieldDescription& description = kFieldDescriptions[i];
    const std::wstring caption = windows::Widen(words.fields[i].label);
    SIZE extent{};
    ::GetTextExtentPoint32W(context, caption.c_str(), static_cast<int>(caption.size()), &extent);
    // Labels are sized to their text and stand kLabelGap left of their field.
    Labels[i] = CreateChild(L"STATIC", caption, SS_LEFT | SS_NOPREFIX, 0,
                            description.fieldLeft - kLabelGap - extent.cx, description.labelTop, extent.cx,
                            extent.cy, Panel1, 0, instance_);
    Edits[i] = CreateChild(L"EDIT", windows::Widen(kInputFields[i].defaultText), WS_TABSTOP | ES_AUTOHSCROLL,
                           WS_EX_CLIENTEDGE, description.fieldLeft, description.fieldTop, kFieldWidth,
                           kFieldHeight, Panel1, kFirstEditId + static_cast<int>(i), instance_);
    ::SendMessageW(Edits[i], EM_LIMITTEXT, kFieldMaxLength, 0);
    ::SendMessageW(Labels[i], WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
    ::SendMessageW(Edits[i], WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
  }
  ::SelectObject(context, previousFont);
  ::ReleaseDC(Panel1, context);
}

void TForm1::CreateHints() {
  const FormWords& words = FormTexts(services_.language);
  hints_ = ::CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                             CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, Form1Handle, nullptr,
                             instance_, nullptr);
  if (hints_ == nullptr) throw std::runtime_error("the hints could not be created");
  ::SendMessageW(hints_, TTM_SETDELAYTIME, TTDT_INITIAL, kHintDelayMs);
  ::SendMessageW(hints_, TTM_SETDELAYTIME, TTDT_AUTOPOP, kHintDisplayMs);
  ::SendMessageW(hints_, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
  for (std::size_t i = 0; i < kInputCount; ++i) {
    std::wstring hint = windows::Widen(words.fields[i].hint);
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = Panel1;
    tool.uId = reinterpret_cast<UINT_PTR>(Edits[i]);
    tool.lpszText = hint.data();  // the tooltip keeps its own copy
    ::SendMessageW(hints_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  }
}

void TForm1::Show(int showCommand) {
  RECT work{};
  ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  RECT frame{};
  ::GetWindowRect(Form1Handle, &frame);
  const int width = frame.right - frame.left;
  const int height = frame.bottom - frame.top;
  ::SetWindowPos(Form1Handle, nullptr, work.left + (work.right - work.left - width) / 2,
                 work.top + (work.bottom - work.top - height) / 2, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  ::ShowWindow(Form1Handle, showCommand);
  ::UpdateWindow(Form1Handle);
  ::SetFocus(Button1);
}

// The locale's separator under the rules a named one follows; a refused one is the
// point (the window tells no reason, so the reason's language is immaterial).
void TForm1::ReadDecimalSeparator() {
  decimalSeparator_ = SeparatorFromLocale(UserLocaleDecimalSeparator(), kDefaultLanguage).separator;
}

void TForm1::Button1Click() {
  FieldTexts texts;
  for (std::size_t i = 0; i < kInputCount; ++i) {
    const int length = ::GetWindowTextLengthW(Edits[i]);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    text.resize(static_cast<std::size_t>(::GetWindowTextW(Edits[i], text.data(), length + 1)));
    texts[i] = windows::Narrow(text);
  }
  PressOk(texts, services_, ApplicationTitle());
}

void TForm1::PlacePanelAndImage() {
  RECT client{};
  ::GetClientRect(Form1Handle, &client);
  // Panel1 is aligned to the bottom at its fixed height; Image1 takes what remains.
  ::MoveWindow(Panel1, 0, client.bottom - kPanelHeight, client.right, kPanelHeight, TRUE);
  ::MoveWindow(Image1, 0, 0, client.right, std::max<LONG>(0, client.bottom - kPanelHeight), TRUE);
}

void TForm1::OnCommand(WPARAM wParam) {
  const int id = LOWORD(wParam);
  // The dialog manager sends IDOK for Return in a field or on a button it moved the
  // focus to: only the focused button counts. Escape (IDCANCEL) does nothing.
  if ((id == kButton1Id && HIWORD(wParam) == BN_CLICKED) || (id == IDOK && ::GetFocus() == Button1)) {
    Button1Click();
  }
  // The dialog manager moves the default-button frame only for keys: when a click puts
  // the focus into a field, the button must lose the frame it got from Tab, since
  // Return there presses nothing.
  if (HIWORD(wParam) == EN_SETFOCUS &&
      (::GetWindowLongPtrW(Button1, GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON) {
    ::SendMessageW(Button1, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
  }
}

LRESULT TForm1::HandleFormMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SIZE:
      if (Panel1 != nullptr) PlacePanelAndImage();
      return 0;
    case WM_COMMAND:
      OnCommand(wParam);
      return 0;
    case WM_ACTIVATE:
      // Give the focus back where it was when the window is active again (after a
      // message box, say).
      if (LOWORD(wParam) == WA_INACTIVE) {
        focusBeforeDeactivation_ = ::GetFocus();
      } else if (focusBeforeDeactivation_ != nullptr && ::IsWindow(focusBeforeDeactivation_)) {
        ::SetFocus(focusBeforeDeactivation_);
        return 0;
      }
      break;
    case WM_SETTINGCHANGE:
      ReadDecimalSeparator();
      break;
    case WM_DESTROY:
      ::PostQuitMessage(0);
      return 0;
    default:
      if (message == taskbarCreated_ && taskbarCreated_ != 0) ReadDecimalSeparator();
      break;
  }
  return ::DefWindowProcW(Form1Handle, message, wParam, lParam);
}

LRESULT CALLBACK TForm1::FormProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* form = static_cast<TForm1*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    form->Form1Handle = window;
    ::SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
  }
  TForm1* form = OwnerOf<TForm1>(window);
  if (form == nullptr) return ::DefWindowProcW(window, message, wParam, lParam);
  // Nothing escapes into the system's frames: an exception ends this message only.
  try {
    return form->HandleFormMessage(message, wParam, lParam);
  } catch (...) {
    ShowCurrentException(form->services_.language);
    return 0;
  }
}

LRESULT CALLBACK TForm1::PanelProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      // The panel's controls report to the form.
      if (TForm1* form = OwnerOf<TForm1>(window))
        return ::SendMessageW(form->Form1Handle, message, wParam, lParam);
      return 0;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC context = ::BeginPaint(window, &paint);
      RECT bounds{};
      ::GetClientRect(window, &bounds);
      // A one-pixel raised bevel: light above and left, shadow below and right.
      ::DrawEdge(context, &bounds, BDR_RAISEDINNER, BF_RECT);
      ::EndPaint(window, &paint);
      return 0;
    }
    default:
      return ::DefWindowProcW(window, message, wParam, lParam);
  }
}

LRESULT CALLBACK TForm1::ImageProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_PAINT) return ::DefWindowProcW(window, message, wParam, lParam);
  PAINTSTRUCT paint;
  HDC context = ::BeginPaint(window, &paint);
  const TForm1* form = OwnerOf<TForm1>(window);
  if (form != nullptr && form->schematic_ != nullptr) {
    // The picture unscaled at the top-left corner; the background shows around it.
    HDC pictureContext = ::CreateCompatibleDC(context);
    HGDIOBJ previous = ::SelectObject(pictureContext, form->schematic_);
    ::BitBlt(context, 0, 0, kSchematicWidth, kSchematicHeight, pictureContext, 0, 0, SRCCOPY);
    ::SelectObject(pictureContext, previous);
    ::DeleteDC(pictureContext);
  }
  ::EndPaint(window, &paint);
  return 0;
}

}  // namespace sepic
