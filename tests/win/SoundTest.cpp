// The menu's sound slots and its sound rules: first with a stand-in for the MCI windows that logs
// every call, then with real MCI windows on a short wave file.
#include "ScratchFolder.h"
#include "archive/CArchiveWriter.h"
#include "actions/CExecute.h"
#include "archive/CFileArchive.h"
#include "model/CLink.h"
#include "model/CMenuDoc.h"
#include "base/Text.h"
#include "ui/MenuSounds.h"
#include "win/WinExecuteHost.h"
#include "win/WinPlatform.h"

#include <gtest/gtest.h>
#include <mmsystem.h>
#include <vfw.h>

#include <cstdio>
#include <deque>
#include <vector>

namespace {

std::wstring BaseName(const std::wstring& path) {
    const size_t slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? path : path.substr(slash + 1);
}

// Numbers its windows #1, #2 ... in creation order and keeps the notices the slots post until
// the test delivers them, as a message loop would.
class FakeMci final : public IMciWindows {
public:
    struct Post {
        HWND parent;
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
    };

    HWND Create(HWND, DWORD style, const std::wstring& file) override {
        ++created;
        Log("create #" + std::to_string(created) + " " + ToUtf8(BaseName(file)) +
            (style == 0x5000410A ? "" : " style=" + std::to_string(style)));
        return WindowOf(created);
    }
    void Play(HWND window) override { Log("play " + Name(window)); }
    void Pause(HWND window) override { Log("pause " + Name(window)); }
    void Resume(HWND window) override { Log("resume " + Name(window)); }
    void Close(HWND window) override { Log("close " + Name(window)); }
    void Notify(HWND parent, UINT message, WPARAM wParam, LPARAM lParam) override {
        posts.push_back({parent, message, wParam, lParam});
    }

    static HWND WindowOf(int n) { return reinterpret_cast<HWND>(static_cast<INT_PTR>(0x7000 + n)); }
    static std::string Name(HWND window) {
        return "#" + std::to_string(reinterpret_cast<INT_PTR>(window) - 0x7000);
    }
    // The calls since the last look, separated by "; ".
    std::string Take() {
        std::string text = log;
        log.clear();
        return text;
    }

    int created = 0;
    std::deque<Post> posts;

private:
    void Log(const std::string& entry) { log += (log.empty() ? "" : "; ") + entry; }
    std::string log;
};

const HWND kMenuWindow = reinterpret_cast<HWND>(static_cast<INT_PTR>(0x4242));

class SoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        InstallWindowsPlatform();
        ASSERT_FALSE(folder.Path().empty());
        tune = folder.Write(L"tune.wav", "RIFF");
        song = folder.Write(L"song.mid", "MThd");
        click = folder.Write(L"click.wav", "RIFF");
        sounds.SetWindow(kMenuWindow);
    }

    // The MCI window of the slot reports a mode, as it does to the menu window.
    void Mode(int slot, long mode) {
        const CMP3Player* player = sounds.Sound().Slot(slot);
        ASSERT_NE(player, nullptr);
        sounds.OnMessage(MenuSounds::kNotifyModeMessage, reinterpret_cast<WPARAM>(player->Window()),
                         mode);
    }
    // Hands the posted notices to the menu window's handler; the number delivered.
    size_t Deliver() {
        size_t count = 0;
        for (; !mci.posts.empty(); ++count) {
            FakeMci::Post post = mci.posts.front();
            mci.posts.pop_front();
            EXPECT_EQ(post.parent, kMenuWindow);
            EXPECT_TRUE(sounds.OnMessage(post.message, post.wParam, post.lParam));
        }
        return count;
    }
    // The sound of the slot plays to its end.
    void End(int slot) {
        Mode(slot, CMP3Player::kModeStop);
        Deliver();
    }
    void Click(const std::wstring& file) { sounds.PlayButtonSound(file); }

    ScratchFolder folder;
    std::wstring tune, song, click;
    FakeMci mci;
    MenuSounds sounds{mci};
};

} // namespace

TEST_F(SoundTest, SlotsOpenPlayPauseAndClose) {
    CSound sound(mci);
    sound.SetNotifyMessage(0x6A);
    for (int n = 0; n < 4; ++n)
        EXPECT_EQ(sound.OpenSound(L"\"C:\\a b\\s" + std::to_wstring(n) + L".wav\"", L"BGSOUND",
                                  false, n == 3, kMenuWindow),
                  n);
    EXPECT_EQ(sound.OpenSound(L"C:\\fifth.wav", L"BUTSOUND", false, false, kMenuWindow), -1);
    EXPECT_EQ(sound.GetSoundFile(0), L"C:\\a b\\s0.wav"); // the quotes are gone
    EXPECT_EQ(sound.GetSoundFile(-1), L"");
    EXPECT_EQ(sound.Slot(4), nullptr);

    // The window is made on the first play, without error dialogs unless the slot wants them.
    sound.PlaySlot(0);
    sound.PlaySlot(0);
    sound.PlaySlot(3);
    EXPECT_EQ(mci.Take(),
              "create #1 s0.wav; play #1; play #1; create #2 s3.wav style=1342177546; play #2");
    sound.TogglePause(0);
    EXPECT_TRUE(sound.Slot(0)->IsPaused());
    sound.TogglePause(0);
    sound.TogglePause(1); // no window yet
    sound.TogglePause(7);
    EXPECT_EQ(mci.Take(), "pause #1; resume #1");

    // Mode notices: only the end of a sound that was playing is posted, with window and slot.
    EXPECT_FALSE(sound.OnNotifyMode(FakeMci::WindowOf(9), CMP3Player::kModeStop));
    EXPECT_FALSE(sound.OnNotifyMode(FakeMci::WindowOf(1), 524));
    EXPECT_TRUE(sound.OnNotifyMode(FakeMci::WindowOf(1), CMP3Player::kModePause));
    EXPECT_TRUE(sound.Slot(0)->IsPaused());
    EXPECT_TRUE(sound.OnNotifyMode(FakeMci::WindowOf(1), CMP3Player::kModePlay));
    EXPECT_FALSE(sound.Slot(0)->IsPaused());
    EXPECT_TRUE(sound.OnNotifyMode(FakeMci::WindowOf(1), CMP3Player::kModeStop));
    EXPECT_FALSE(sound.OnNotifyMode(FakeMci::WindowOf(1), CMP3Player::kModeStop));
    EXPECT_TRUE(sound.Slot(0)->HasEnded());
    ASSERT_EQ(mci.posts.size(), 1u);
    EXPECT_EQ(mci.posts[0].message, 0x6Au);
    EXPECT_EQ(mci.posts[0].wParam, reinterpret_cast<WPARAM>(FakeMci::WindowOf(1)));
    EXPECT_EQ(mci.posts[0].lParam, 0);

    // A slot without parent or file never gets a window.
    EXPECT_EQ(sound.CloseSound(1), -1);
    EXPECT_EQ(sound.CloseSound(2), -1);
    EXPECT_EQ(sound.OpenSound(L"C:\\x.wav", L"BUTSOUND", false, false, nullptr), 1);
    EXPECT_EQ(sound.OpenSound(L"", L"BUTSOUND", false, false, kMenuWindow), 2);
    sound.PlaySlot(1);
    sound.PlaySlot(2);
    EXPECT_EQ(mci.Take(), "");

    // A closed slot is free again; the destructor closes the rest.
    EXPECT_EQ(sound.CloseSound(0), -1);
    EXPECT_TRUE(sound.Slot(0)->IsFree());
    EXPECT_EQ(mci.Take(), "close #1");
    EXPECT_EQ(sound.OpenSound(L"C:\\again.wav", L"BUTSOUND", false, false, kMenuWindow), 0);
}

TEST_F(SoundTest, BackgroundSoundAcrossPages) {
    struct Step {
        const char* page;
        bool on;
        const std::wstring& file;
        bool repeat;
        const char* calls;
        int slot;
    };
    const std::wstring missing = folder.Path(L"missing.wav");
    const Step steps[] = {
        {"first page", true, tune, true, "create #1 tune.wav; play #1", 0},
        {"same file plays on", true, tune, false, "play #1", 0},
        {"switch off keeps it", false, song, false, "", 0},
        {"another file replaces it", true, song, false, "close #1; create #2 song.mid; play #2", 0},
        {"missing file: silence", true, missing, false, "close #2", -1},
        {"and a sound again", true, tune, false, "create #3 tune.wav; play #3", 0},
    };
    for (const Step& step : steps) {
        sounds.PlayBackgroundSound(step.on, step.file, step.repeat);
        EXPECT_EQ(mci.Take(), step.calls) << step.page;
        EXPECT_EQ(sounds.BackgroundSlot(), step.slot) << step.page;
    }
    EXPECT_EQ(sounds.Sound().Slot(0)->Alias(), L"BGSOUND");
    EXPECT_TRUE(mci.posts.empty());
}

TEST_F(SoundTest, RepeatRestartsAtTheEnd) {
    sounds.PlayBackgroundSound(true, tune, true);
    End(0);
    End(0);
    EXPECT_EQ(mci.Take(), "create #1 tune.wav; play #1; play #1; play #1");

    sounds.PlayBackgroundSound(true, song, false);
    End(0);
    EXPECT_EQ(mci.Take(), "close #1; create #2 song.mid; play #2");
    EXPECT_EQ(sounds.BackgroundSlot(), 0); // stays open, silent
    EXPECT_FALSE(sounds.Sound().Slot(0)->IsPlaying());
}

TEST_F(SoundTest, ButtonSoundsPauseTheBackgroundUntilTheLastOneEnds) {
    sounds.PlayBackgroundSound(true, tune, true);
    Click(L"\"" + click + L"\"");
    EXPECT_EQ(mci.Take(), "create #1 tune.wav; play #1; pause #1; create #2 click.wav; play #2");
    EXPECT_EQ(sounds.ButtonSlot(), 1);
    EXPECT_EQ(sounds.Sound().Slot(1)->Alias(), L"BUTSOUND");

    // The first button sound ends just as the second click comes: its notice arrives after the
    // second sound took the same slot, and must not end it.
    Mode(1, CMP3Player::kModeStop);
    Click(song);
    EXPECT_EQ(mci.Take(), "close #2; create #3 song.mid; play #3");
    EXPECT_EQ(Deliver(), 1u);
    EXPECT_EQ(mci.Take(), "");
    EXPECT_EQ(sounds.ButtonSlot(), 1);

    End(1);
    EXPECT_EQ(mci.Take(), "close #3; resume #1");
    EXPECT_EQ(sounds.ButtonSlot(), -1);
    EXPECT_FALSE(sounds.Sound().Slot(0)->IsPaused());

    // A new page's background sound ends a button sound; a paused background sound that goes on
    // to the next page is told to play.
    Click(click);
    sounds.PlayBackgroundSound(true, tune, true);
    EXPECT_EQ(mci.Take(), "pause #1; create #4 click.wav; play #4; close #4; play #1");
    EXPECT_EQ(sounds.ButtonSlot(), -1);

    sounds.CloseAll();
    EXPECT_EQ(mci.Take(), "close #1");
    EXPECT_EQ(sounds.BackgroundSlot(), -1);
}

TEST_F(SoundTest, PageFromArchivePlaysItsExtractedCopy) {
    CArchiveWriter writer;
    writer.AddEntry(L"START.MENU",
                    EncodeUtf16LeWithBom(L"[MENU]\r\nNAME=Main\r\nPAGETYPE=MAINPAGE\r\n"
                                         L"[WINDOW]\r\nBBGSOUND=1\r\nBGSOUNDFILE=loop.wav\r\n"
                                         L"BGSOUNDREPEAT=1\r\n"));
    writer.AddEntry(L"loop.wav", {'R', 'I', 'F', 'F'});
    const std::vector<uint8_t> image = writer.Write();
    CFileArchive archive;
    ASSERT_TRUE(archive.OpenMemory(image.data(), image.size()));
    CMenuDoc doc;
    ASSERT_TRUE(doc.Load(L"START.MENU", folder.Path(), &archive));

    sounds.PlayBackgroundSound(doc.MainPage(), &doc);
    const CMP3Player* player = sounds.Sound().Slot(0);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->File().find(L"\\TQV\\RES-"), player->File().rfind(L'\\') - 4);
    EXPECT_NE(player->File().find(L"_loop.wav"), std::wstring::npos);
    EXPECT_TRUE(player->Repeats());
    EXPECT_TRUE(player->IsPlaying());
}

namespace {

// A mono 8-bit PCM wave of that many milliseconds: a square tone at 11025 samples a second.
std::string Wave(int milliseconds) {
    const uint32_t rate = 11025;
    const uint32_t samples = rate * static_cast<uint32_t>(milliseconds) / 1000;
    std::string bytes;
    auto text = [&](const char* s) { bytes.append(s, 4); };
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            bytes.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    auto u16 = [&](uint16_t v) {
        bytes.push_back(static_cast<char>(v & 0xFF));
        bytes.push_back(static_cast<char>(v >> 8));
    };
    text("RIFF");
    u32(36 + samples);
    text("WAVE");
    text("fmt ");
    u32(16);
    u16(1); // PCM
    u16(1); // mono
    u32(rate);
    u32(rate); // bytes a second
    u16(1);    // block size
    u16(8);    // bits a sample
    text("data");
    u32(samples);
    for (uint32_t i = 0; i < samples; ++i)
        bytes.push_back(static_cast<char>((i / 20) % 2 ? 0xA0 : 0x60));
    return bytes;
}

// Watches the thread's window creation for the length of a test: records the top-level windows
// and refuses every dialog, so that an error dialog is seen instead of waiting for a click.
class TopLevelWatch {
public:
    TopLevelWatch() {
        current_ = this;
        hook_ = SetWindowsHookExW(WH_CBT, Hook, nullptr, GetCurrentThreadId());
    }
    ~TopLevelWatch() {
        UnhookWindowsHookEx(hook_);
        current_ = nullptr;
    }
    TopLevelWatch(const TopLevelWatch&) = delete;
    TopLevelWatch& operator=(const TopLevelWatch&) = delete;

    bool Installed() const { return hook_ != nullptr; }
    std::vector<std::wstring> topLevel; // class names
    int dialogs = 0;

private:
    static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam) {
        if (code == HCBT_CREATEWND && current_) {
            const CREATESTRUCTW* create = reinterpret_cast<CBT_CREATEWNDW*>(lParam)->lpcs;
            if (!(create->style & WS_CHILD)) {
                wchar_t name[64] = {};
                GetClassNameW(reinterpret_cast<HWND>(wParam), name, 64);
                current_->topLevel.push_back(name);
                if (std::wstring(name) == L"#32770") {
                    ++current_->dialogs;
                    return 1; // not created
                }
            }
        }
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }

    static TopLevelWatch* current_;
    HHOOK hook_ = nullptr;
};
TopLevelWatch* TopLevelWatch::current_ = nullptr;

// The menu window's part: a real window that hands its sound messages to the sounds and
// remembers the modes and the end notices it saw.
class SoundWindow {
public:
    explicit SoundWindow(MenuSounds& sounds) : sounds_(sounds) {
        WNDCLASSW wc{};
        wc.lpfnWndProc = Proc;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = L"SoundTestWindow";
        RegisterClassW(&wc); // fails harmlessly when registered by an earlier test
        hwnd_ = CreateWindowExW(0, wc.lpszClassName, L"", WS_POPUP, 0, 0, 200, 100, nullptr,
                                nullptr, wc.hInstance, this);
        sounds_.SetWindow(hwnd_);
    }
    ~SoundWindow() { DestroyWindow(hwnd_); }
    SoundWindow(const SoundWindow&) = delete;
    SoundWindow& operator=(const SoundWindow&) = delete;

    HWND Get() const { return hwnd_; }
    // Runs the message loop until an end notice came or the time is up.
    bool WaitForEnd(DWORD milliseconds) {
        const DWORD start = GetTickCount();
        while (ended.empty() && GetTickCount() - start < milliseconds) {
            MSG msg;
            while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
                TranslateMessage(&msg);
                DispatchMessageW(&msg);
            }
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
        }
        return !ended.empty();
    }

    std::vector<long> modes;
    std::vector<std::pair<HWND, int>> ended;

private:
    static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_NCCREATE)
            SetWindowLongPtrW(hwnd, GWLP_USERDATA,
                              reinterpret_cast<LONG_PTR>(
                                  reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams));
        auto* self = reinterpret_cast<SoundWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
        if (self && message == MenuSounds::kNotifyModeMessage)
            self->modes.push_back(static_cast<long>(lParam));
        if (self && message == MenuSounds::kSoundEndedMessage)
            self->ended.emplace_back(reinterpret_cast<HWND>(wParam), static_cast<int>(lParam));
        if (self && self->sounds_.OnMessage(message, wParam, lParam))
            return 0;
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }

    MenuSounds& sounds_;
    HWND hwnd_ = nullptr;
};

bool Contains(const std::vector<long>& modes, long mode) {
    for (long m : modes)
        if (m == mode)
            return true;
    return false;
}

} // namespace

// Where Wine has no sound output the MCI window cannot play: it never reports playing and no
// sound ends. Then only the windows' coming and going without error dialogs is checked.
TEST(SoundMciTest, RealWindowPlaysAWaveAndReportsItsEnd) {
    InstallWindowsPlatform();
    ScratchFolder folder;
    const std::wstring wave = folder.Write(L"beep.wav", Wave(200));
    const std::wstring broken = folder.Write(L"broken.wav", "no sound in here");
    ASSERT_FALSE(wave.empty());
    ASSERT_FALSE(broken.empty());

    MenuSounds sounds;
    SoundWindow window(sounds);
    ASSERT_NE(window.Get(), nullptr);
    TopLevelWatch watch;
    ASSERT_TRUE(watch.Installed());

    // A file no device opens plays nothing and shows nothing.
    sounds.PlayButtonSound(broken);
    ASSERT_EQ(sounds.ButtonSlot(), 0);
    const HWND brokenPlayer = sounds.Sound().Slot(0)->Window();

    sounds.PlayButtonSound(wave);
    ASSERT_EQ(sounds.ButtonSlot(), 0);
    const HWND player = sounds.Sound().Slot(0)->Window();
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(IsChild(window.Get(), player));
    RECT area{};
    GetWindowRect(player, &area);
    EXPECT_TRUE(IsRectEmpty(&area)) << "a sound shows nothing on the page";
    if (brokenPlayer)
        EXPECT_FALSE(IsWindow(brokenPlayer));

    wchar_t mode[64] = {};
    const bool playing = SendMessageW(player, MCIWNDM_GETMODEW, 64,
                                      reinterpret_cast<LPARAM>(mode)) == CMP3Player::kModePlay ||
                         Contains(window.modes, CMP3Player::kModePlay);
    if (playing) {
        ASSERT_TRUE(window.WaitForEnd(5000)) << "playing, but no end notice within 5 s";
        ASSERT_EQ(window.ended.size(), 1u);
        EXPECT_EQ(window.ended[0].first, player);
        EXPECT_EQ(window.ended[0].second, 0);
        // The button sound's slot closed itself.
        EXPECT_EQ(sounds.ButtonSlot(), -1);
    } else {
        // It reports "stopped" at once, before the slot counts as playing: no end notice.
        std::printf("[   NOTE   ] no sound output: the wave was not played\n");
        EXPECT_FALSE(window.WaitForEnd(300));
        sounds.CloseAll();
    }
    EXPECT_FALSE(IsWindow(player));
    EXPECT_EQ(watch.dialogs, 0);
    for (const std::wstring& name : watch.topLevel)
        ADD_FAILURE() << "top-level window of class " << ToUtf8(name);
}

// The dispatcher posts its PLAYSOUND requests to the real window; two requests made before the
// window reads either still play their own files, and a window that closes its sounds drops the
// requests it has not read.
TEST(SoundRequestTest, EachRequestPlaysItsOwnFile) {
    InstallWindowsPlatform();
    FakeMci mci;
    MenuSounds sounds{mci};
    SoundWindow window(sounds);
    ASSERT_NE(window.Get(), nullptr);
    WinExecuteHost host(window.Get(), L"Menu");
    CExecute dispatcher(&host);
    const auto request = [&dispatcher](const std::wstring& file) {
        CLink link;
        link.ReadFromRecord(std::wstring(L"FUNC=PLAYSOUND") + kRecordSeparator + L"DOC_FILE=" +
                            file + kRecordSeparator);
        dispatcher.Prepare(link, L"C:\\Menu");
        dispatcher.Execute();
    };
    const auto deliver = [] {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&msg);
    };

    // The second name is no longer than the first: it is written where the first one was.
    request(L"C:\\Menu\\first.wav");
    request(L"C:\\Menu\\other.wav");
    deliver();
    EXPECT_EQ(mci.Take(), "create #1 first.wav; play #1; close #1; create #2 other.wav; play #2");

    request(L"C:\\Menu\\late.wav");
    sounds.CloseAll();
    deliver();
    EXPECT_EQ(mci.Take(), "close #2");
}
