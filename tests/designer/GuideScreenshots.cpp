// The pictures of the designer's guide (docs/images), taken from the real designer under real
// input: a new project from a template, a button inserted, the Link dialog, buttons arranged,
// the test run's menu and the Build medium dialog. Not part of the test run: `make screenshots`
// runs it with the folder to write to in MENU_GUIDE_IMAGES.
#include "DesignerLinkSteps.h"
#include "DesignerSteps.h"
#include "Driver.h"
#include "Fixture.h"
#include "ProjectSteps.h"
#include "Steps.h"
#include "base/Text.h"
#include "programs/designer/LinkResource.h"

#include <windows.h>

#include <wincodec.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

using driver::Chord;

template <typename Interface> struct ComPointer {
    Interface* pointer = nullptr;
    ~ComPointer() {
        if (pointer)
            pointer->Release();
    }
    Interface** operator&() { return &pointer; }
    Interface* operator->() const { return pointer; }
};

// What the screen shows of the window, compressed as PNG through the imaging codecs (the PNG
// writer of the menu's previews stores its pixels uncompressed).
bool SaveWindowPicture(HWND window, const std::wstring& path) {
    RECT area{};
    if (!GetWindowRect(window, &area))
        return false;
    const int width = area.right - area.left, height = area.bottom - area.top;
    const size_t stride = (static_cast<size_t>(width) * 3 + 3) & ~size_t{3};
    std::vector<BYTE> pixels(stride * static_cast<size_t>(height));
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap) {
        HGDIOBJ previous = SelectObject(memory, bitmap);
        BitBlt(memory, 0, 0, width, height, screen, area.left, area.top, SRCCOPY);
        GdiFlush();
        memcpy(pixels.data(), bits, pixels.size());
        SelectObject(memory, previous);
        DeleteObject(bitmap);
    }
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    if (!bitmap)
        return false;

    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    ComPointer<IWICImagingFactory> factory;
    ComPointer<IWICStream> stream;
    ComPointer<IWICBitmapEncoder> encoder;
    ComPointer<IWICBitmapFrameEncode> frame;
    WICPixelFormatGUID format = GUID_WICPixelFormat24bppBGR;
    return SUCCEEDED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                      IID_PPV_ARGS(&factory))) &&
           SUCCEEDED(factory->CreateStream(&stream)) &&
           SUCCEEDED(stream->InitializeFromFilename(path.c_str(), GENERIC_WRITE)) &&
           SUCCEEDED(factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, &encoder)) &&
           SUCCEEDED(encoder->Initialize(stream.pointer, WICBitmapEncoderNoCache)) &&
           SUCCEEDED(encoder->CreateNewFrame(&frame, nullptr)) &&
           SUCCEEDED(frame->Initialize(nullptr)) &&
           SUCCEEDED(frame->SetSize(static_cast<UINT>(width), static_cast<UINT>(height))) &&
           SUCCEEDED(frame->SetPixelFormat(&format)) && format == GUID_WICPixelFormat24bppBGR &&
           SUCCEEDED(frame->WritePixels(static_cast<UINT>(height), static_cast<UINT>(stride),
                                        static_cast<UINT>(pixels.size()), pixels.data())) &&
           SUCCEEDED(frame->Commit()) && SUCCEEDED(encoder->Commit());
}

bool WaitFor(const std::function<bool()>& condition, DWORD milliseconds = 10000) {
    for (DWORD waited = 0; waited <= milliseconds; waited += 100) {
        if (condition())
            return true;
        Sleep(100);
    }
    return false;
}

// Takes the picture once the window is in front and has painted what it was last given.
class Camera {
public:
    explicit Camera(std::wstring folder) : folder_(std::move(folder)) {}
    void Take(HWND window, const std::wstring& name) {
        ASSERT_NE(window, nullptr) << std::string(name.begin(), name.end());
        driver::BringToFront(window);
        RedrawWindow(window, nullptr, nullptr,
                     RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        // The window's thread has answered once it has painted.
        DWORD_PTR answer = 0;
        SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, 5000, &answer);
        Sleep(300);
        EXPECT_TRUE(SaveWindowPicture(window, folder_ + L"\\" + name))
            << std::string(name.begin(), name.end());
    }

private:
    std::wstring folder_;
};

// Opens the combo box's list and goes down it until the item shows, as a person picks it.
bool PickFromCombo(HWND combo, const std::wstring& item) {
    RECT box{};
    GetClientRect(combo, &box);
    driver::SendClick(combo, box.right - 8, box.bottom / 2);
    Sleep(300);
    for (int i = 0; i < 20 && driver::ControlText(combo) != item; ++i)
        Chord(0, VK_DOWN);
    Chord(0, VK_RETURN);
    Sleep(200);
    return driver::ControlText(combo) == item;
}

} // namespace

TEST(GuideScreenshots, DISABLED_FirstMenu) {
    wchar_t folder[MAX_PATH] = L"";
    if (GetEnvironmentVariableW(L"MENU_GUIDE_IMAGES", folder, MAX_PATH) == 0)
        GTEST_SKIP() << "MENU_GUIDE_IMAGES names no folder to write the pictures to";
    Camera camera(folder);
    // A project folder with a name as a designer would choose it.
    const std::wstring project = L"C:\\Menus\\My first menu";
    std::error_code ignored;
    std::filesystem::remove_all(std::filesystem::path(project), ignored);
    std::filesystem::create_directories(std::filesystem::path(project).parent_path(), ignored);
    fixture::Medium settings;
    const steps::ScopedAppData appData(settings.Path(L"AppData"));

    steps::Designer designer;
    designer.window = driver::StartWithWindow(
        designer.process, fixture::BinFolder() + L"\\Designer.exe", L"", L"Designer");
    ASSERT_NE(designer.window, nullptr);
    // Without a project the designer asks for one; a new one is made instead.
    ASSERT_NE(steps::WaitForDialog(designer.process.Id(), nullptr, 30000), nullptr);
    Sleep(500);
    Chord(0, VK_ESCAPE);
    MoveWindow(designer.window, 10, 10, 900, 700, TRUE);

    driver::BringToFront(designer.window);
    Chord(VK_CONTROL, 'N');
    HWND dialog = steps::WaitForDialog(designer.process.Id());
    ASSERT_NE(dialog, nullptr);
    Sleep(300);
    Chord(0, VK_HOME);
    Chord(0, VK_DOWN); // subpages
    steps::TypeInto(dialog, 1502, L"My first menu");
    steps::TypeInto(dialog, 1503, project);
    camera.Take(dialog, L"new-project.png");
    driver::BringToFront(dialog);
    Chord(0, VK_RETURN);
    ASSERT_TRUE(driver::WaitUntilGone(dialog, 5000));
    if (HWND box = driver::WaitForMessageBox(designer.process.Id(), 2000))
        FAIL() << "the designer says: " << ToUtf8(driver::ControlText(box, 0xFFFF));
    ASSERT_TRUE(steps::TitleBecomes(designer.window, L"START.MENU - Designer", 10000));
    designer.canvas = FindWindowExW(designer.window, nullptr, L"DesignerCanvas", nullptr);
    camera.Take(designer.window, L"main-window.png");

    // A button where the designer clicked, beside the template's two.
    driver::BringToFront(designer.window);
    driver::SendClick(designer.canvas, 400, 350);
    Chord(VK_MENU, 'I');
    Chord(0, 'B');
    ASSERT_TRUE(steps::TitleBecomes(designer.window, L"START.MENU* - Designer", 10000));
    camera.Take(designer.window, L"new-button.png");

    // The Link dialog going to a page, with a caption of its own.
    driver::BringToFront(designer.window);
    Chord(VK_CONTROL, 'L');
    dialog = steps::WaitForDialog(designer.process.Id());
    ASSERT_NE(dialog, nullptr);
    ChooseLinkFunction(dialog, 4);
    steps::TypeInto(dialog, IDC_LINK_CAPTION, L"Read me");
    ASSERT_TRUE(PickFromCombo(GetDlgItem(dialog, IDC_LINK_PAGE), L"DOCS.MENU"));
    camera.Take(dialog, L"link-dialog.png");
    steps::ClickControl(dialog, IDOK);
    ASSERT_TRUE(driver::WaitUntilGone(dialog, 5000));

    // Saved, the page file tells where the new button went (after the template's three).
    driver::BringToFront(designer.window);
    Chord(VK_CONTROL, 'S');
    ASSERT_TRUE(steps::TitleBecomes(designer.window, L"START.MENU - Designer", 10000));
    int left = 0, top = 0, right = 0, bottom = 0;
    ASSERT_EQ(
        swscanf(steps::WrittenValue(project + L"\\RESOURCE\\START.MENU", L"BUTTON-003", L"POSITION")
                    .c_str(),
                L"(%d,%d,%d,%d)", &left, &top, &right, &bottom),
        4);

    // The new button dragged beside the Close button, then its top and size made the Close
    // button's.
    driver::BringToFront(designer.window);
    const int centreX = (left + right) / 2, centreY = (top + bottom) / 2;
    driver::Drag(designer.canvas, centreX, centreY, 310 - centreX, 387 - centreY);
    Sleep(300);
    driver::SendClick(designer.canvas, 556, 387);
    Sleep(300);
    steps::CtrlClick(designer.canvas, 310, 387);
    Chord(VK_MENU, 'A');
    Chord(0, 'T');
    Chord(VK_MENU, 'A');
    Chord(0, 'S');
    Sleep(300);
    camera.Take(designer.window, L"arranged.png");

    // The test run's menu.
    const project_steps::StartedMenu menu =
        project_steps::PressF5(designer.process.Id(), designer.window);
    ASSERT_NE(menu.window, nullptr) << "F5 started no menu";
    ASSERT_TRUE(WaitFor([&] { return driver::WindowText(menu.window) == L"My first menu"; }));
    camera.Take(menu.window, L"test-run.png");
    project_steps::EndStartedPrograms(designer.process.Id());

    // The Build medium dialog.
    driver::BringToFront(designer.window);
    Chord(VK_CONTROL, 'B');
    dialog = steps::WaitForDialog(designer.process.Id());
    ASSERT_NE(dialog, nullptr);
    camera.Take(dialog, L"build-medium.png");
    driver::BringToFront(dialog);
    Chord(0, VK_ESCAPE);
    ASSERT_TRUE(driver::WaitUntilGone(dialog, 5000));
}
