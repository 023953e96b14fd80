// The downloader over real HTTP on loopback: the local vendor service answers
// with bodies, lengths, error pages, stalls and drips as each case asks.
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>

#include "common/result_codes.h"
#include "common/time_limits.h"
#include "common/text_conversion.h"
#include "files/download_retries.h"
#include "files/downloader.h"
#include "files/downloader_exchange.h"
#include "tests/net/service_client.h"
#include "tests/net/user_actions.h"
#include "tests/support/test_support.h"

namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// What the service sends for a body of `size` pattern bytes (see
// tools/service/vendor_service.py): fetched once to compare against.
std::string ServedBody(const std::wstring& options) {
    const std::wstring path = UniquePath(L"reference");
    DefineRoute(NetServiceBase(), path, options);
    return HttpGetBody(NetServiceBase() + path);
}

struct Download : testing::Test {
    TempDir dir{L"dl"};
    CMainProgress progress;
    ProgressLevel& level = progress.action;
};

TEST_F(Download, AnswersTable) {
    struct Case {
        const char* name;
        std::wstring route;
        int32_t result;
        bool placed;    // the body replaced the old file
        bool tempKept;  // the body waits under the temporary name
    };
    const Case cases[] = {
        {"complete", L"size=100000", RESULT_SUCCESS, true, false},
        {"empty_with_length", L"size=0", RESULT_SUCCESS, true, false},
        {"drip_keeps_going", L"size=3000&drip=500:150", RESULT_SUCCESS, true, false},
        {"no_length", L"size=5000&length=none", RESULT_DOWNLOAD_INCOMPLETE, false, true},
        {"empty_without_length", L"size=0&length=none", RESULT_DOWNLOAD_INCOMPLETE, false, true},
        {"truncated", L"size=5000&length=9000", RESULT_DOWNLOAD_INCOMPLETE, false, true},
        {"not_found_page", L"text=%3Chtml%3Egone%3C/html%3E&status=404", RESULT_DOWNLOAD_REFUSED, false, false},
        {"server_busy", L"text=busy&status=503", RESULT_DOWNLOAD_REFUSED, false, false},
        // A part of the file was once saved as the whole file.
        {"partial_content_not_asked_for", L"size=1000&status=206", RESULT_DOWNLOAD_REFUSED, false, false},
        {"no_content", L"size=0&status=204", RESULT_DOWNLOAD_REFUSED, false, false},
        // A length that is not a number was once read as 0, and an empty
        // body then passed as complete.
        {"length_not_a_number", L"size=0&length=abc", RESULT_DOWNLOAD_INCOMPLETE, false, true},
        {"length_with_trailing_letters", L"size=5000&length=5000abc", RESULT_DOWNLOAD_INCOMPLETE, false, true},
        {"negative_length", L"size=0&length=-5", RESULT_DOWNLOAD_INCOMPLETE, false, true},
    };
    for (const Case& c : cases) {
        const std::wstring path = UniquePath(L"pkg.zip");
        DefineRoute(NetServiceBase(), path, c.route);
        const std::string body = HttpGetBody(NetServiceBase() + path);
        const std::wstring dst = dir / (Utf8ToWide(c.name) + L".zip");
        WriteFileBytes(dst, "old contents");

        const int32_t result = DownloadWithProgress(dst, level, NetServiceBase() + path);

        EXPECT_EQ(result, c.result) << c.name;
        EXPECT_EQ(ReadFileBytes(dst), c.placed ? body : "old contents") << c.name;
        EXPECT_EQ(PathExists(dst + L".@dl"), c.tempKept) << c.name;
        if (c.tempKept) {
            EXPECT_EQ(ReadFileBytes(dst + L".@dl"), body.substr(0, 5000)) << c.name;
        }
        EXPECT_EQ(level.Code(), c.result) << c.name;
        EXPECT_EQ(level.State(), 0) << c.name;
    }
}

TEST_F(Download, ReportsItselfOnTheLevel) {
    const std::wstring path = UniquePath(L"pkg.bin");
    DefineRoute(NetServiceBase(), path, L"size=70000");
    const std::wstring url = NetServiceBase() + path;
    const std::wstring dst = dir / L"pkg.bin";
    ASSERT_EQ(DownloadWithProgress(dst, level, url), RESULT_SUCCESS);
    EXPECT_EQ(ToWide(level.ActionText()), L"Download pkg.bin");
    EXPECT_EQ(ToWide(level.PhaseText()), L"Downloading...");
    EXPECT_EQ(level.Total(), 70000);
    EXPECT_EQ(level.Done(), 70000);
    EXPECT_EQ(ToWide(level.ItemName()), url);
    EXPECT_EQ(ToWide(level.GetTargetPath()), dst);
    EXPECT_EQ(level.State(), 0);
}

TEST_F(Download, FolderDestinationTakesTheLocationNameElseSetupExe) {
    const std::wstring named = UniquePath(L"a");
    DefineRoute(NetServiceBase(), named, L"size=10&location=http://127.0.0.1/files/named.zip");
    ASSERT_EQ(DownloadFile(dir.Path(), level, NetServiceBase() + named), RESULT_SUCCESS);
    EXPECT_EQ(ReadFileBytes(dir / L"named.zip").size(), 10u);
    EXPECT_EQ(ToWide(level.ItemName()), L"http://127.0.0.1/files/named.zip");
    EXPECT_EQ(ToWide(level.GetTargetPath()), dir / L"named.zip");

    const std::wstring plain = UniquePath(L"b");
    DefineRoute(NetServiceBase(), plain, L"size=20");
    ASSERT_EQ(DownloadFile(dir.Path() + L"\\", level, NetServiceBase() + plain), RESULT_SUCCESS);
    EXPECT_EQ(ReadFileBytes(dir / L"setup.exe").size(), 20u);
}

// The name a server chooses passes the checks an archive entry's name does:
// one that Windows takes for a device, or that would leave the folder, is
// saved as setup.exe instead. Runs where the serial and printer devices are
// plain files (tests/net/on-shaped-line), which must stay untouched.
struct DownloadOnBoundDevices : Download {};

TEST_F(DownloadOnBoundDevices, AServerChosenNameThatIsADeviceIsSavedAsSetupExe) {
    wchar_t devices[MAX_PATH] = {};
    ASSERT_NE(GetEnvironmentVariableW(L"ZANVO_DEVICE_FILES", devices, MAX_PATH), 0u)
        << "run through tests/net/on-shaped-line";
    const wchar_t* names[] = {L"COM1", L"com1.zip", L"COM1.", L"LPT1", L"nul.txt", L"LPT2.tar.gz", L"pkg.zip."};
    for (const wchar_t* name : names) {
        const TempDir folder(L"named");
        const std::wstring path = UniquePath(L"dev");
        DefineRoute(NetServiceBase(), path, L"size=4000&location=http://127.0.0.1/files/" + std::wstring(name));
        EXPECT_EQ(DownloadFile(folder.Path(), level, NetServiceBase() + path), RESULT_SUCCESS) << WideToUtf8(name);
        EXPECT_EQ(ReadFileBytes(folder / L"setup.exe").size(), 4000u) << WideToUtf8(name);
        EXPECT_EQ(ToWide(level.GetTargetPath()), folder / L"setup.exe") << WideToUtf8(name);
    }
    for (const wchar_t* device : {L"ttyS0", L"ttyS1", L"lp0"}) {
        const std::wstring file = std::wstring(devices) + L"\\" + device;
        if (PathExists(file)) {
            EXPECT_EQ(ReadFileBytes(file).size(), 0u) << WideToUtf8(device) << " was written to";
        }
    }
}

TEST_F(Download, MissingFoldersAreCreated) {
    const std::wstring path = UniquePath(L"p");
    DefineRoute(NetServiceBase(), path, L"size=33");
    const std::wstring dst = dir.Path() + L"/Temp/deeper\\pkg.zip";
    ASSERT_EQ(DownloadFile(dst, level, NetServiceBase() + path), RESULT_SUCCESS);
    EXPECT_EQ(ReadFileBytes(dir / L"Temp\\deeper\\pkg.zip").size(), 33u);
}

TEST_F(Download, OldFileInUseIsMovedAsideAndTheNextCallPlacesTheBody) {
    // A mapped program image can be renamed but not deleted.
    const std::wstring dst = dir / L"pkg.dll";
    ASSERT_TRUE(CopyFileW(L"C:\\windows\\system32\\version.dll", dst.c_str(), FALSE));
    const HMODULE image = LoadLibraryExW(dst.c_str(), nullptr, DONT_RESOLVE_DLL_REFERENCES);
    ASSERT_NE(image, nullptr);
    const std::wstring path = UniquePath(L"pkg.dll");
    DefineRoute(NetServiceBase(), path, L"size=4000");
    const std::wstring url = NetServiceBase() + path;

    EXPECT_EQ(DownloadWithProgress(dst, level, url), RESULT_REBOOT_PENDING);
    EXPECT_FALSE(PathExists(dst));
    EXPECT_TRUE(PathExists(dir.Path() + L"/pkg.dll.tmp0"));
    EXPECT_EQ(ReadFileBytes(dst + L".@dl").size(), 4000u);

    EXPECT_EQ(DownloadWithProgress(dst, level, url), RESULT_SUCCESS);
    EXPECT_EQ(ReadFileBytes(dst).size(), 4000u);
    EXPECT_FALSE(PathExists(dst + L".@dl"));
    FreeLibrary(image);
}

TEST_F(Download, EmptyAddressDoesNothing) {
    EXPECT_EQ(DownloadFile(dir / L"x", level, L""), RESULT_SUCCESS);
    EXPECT_FALSE(PathExists(dir / L"x"));
    EXPECT_FALSE(PathExists(dir / L"x.@dl"));
}

TEST_F(Download, NoConnectionTouchesNothing) {
    const std::wstring dst = dir / L"pkg.zip";
    WriteFileBytes(dst, "old");
    EXPECT_EQ(DownloadWithProgress(dst, level, ClosedPortUrl(L"/pkg.zip")), RESULT_CONNECTION_FAILED);
    EXPECT_EQ(ReadFileBytes(dst), "old");
    EXPECT_FALSE(PathExists(dst + L".@dl"));
}

TEST_F(Download, Sha256Table) {
    const std::wstring path = UniquePath(L"pkg.zip");
    const std::wstring digest = DefineRoute(NetServiceBase(), path, L"size=50000");
    std::wstring upper = digest;
    for (wchar_t& c : upper) {
        c = static_cast<wchar_t>(towupper(c));
    }
    std::wstring wrong = digest;
    wrong[10] = wrong[10] == L'0' ? L'1' : L'0';
    struct Case {
        const char* name;
        std::wstring sha256;
        int32_t result;
    };
    const Case cases[] = {
        {"lower_case", digest, RESULT_SUCCESS},
        {"upper_case", upper, RESULT_SUCCESS},
        {"absent", L"", RESULT_SUCCESS},
        {"mismatch", wrong, RESULT_DOWNLOAD_DAMAGED},
    };
    for (const Case& c : cases) {
        const std::wstring dst = dir / (Utf8ToWide(c.name) + L".zip");
        WriteFileBytes(dst, "old");
        EXPECT_EQ(DownloadWithProgress(dst, level, NetServiceBase() + path, c.sha256), c.result) << c.name;
        EXPECT_EQ(ReadFileBytes(dst).size(), c.result == RESULT_SUCCESS ? 50000u : 3u) << c.name;
        EXPECT_FALSE(PathExists(dst + L".@dl")) << c.name;
    }
}

TEST_F(Download, MalformedSha256IsRefusedBeforeAnyRequest) {
    const std::wstring path = UniquePath(L"pkg.zip");
    DefineRoute(NetServiceBase(), path, L"size=10");
    const AttemptCounting none;
    for (const std::wstring& sha : {std::wstring(63, L'a'), std::wstring(65, L'a'), std::wstring(63, L'a') + L"g"}) {
        EXPECT_EQ(DownloadWithRetries(NetServiceBase() + path, dir / L"x.zip", level, none, sha),
                  RESULT_ATTRIBUTE_NOT_SUPPORTED)
            << WideToUtf8(sha);
    }
    EXPECT_TRUE(RecordedRequestsFor(NetServiceBase(), WideToUtf8(path)).empty());
    EXPECT_FALSE(PathExists(dir / L"x.zip"));
}

TEST_F(Download, HttpsGoesOverTls) {
    // The local TLS listener's certificate is self-signed: only a real TLS
    // handshake can fail with a certificate error.
    const std::wstring path = UniquePath(L"pkg.zip");
    const int32_t result = DownloadWithProgress(dir / L"pkg.zip", level, NetServiceTlsBase() + path);
    EXPECT_TRUE(IsCertificateRefusal(result)) << result;
    EXPECT_TRUE(RecordedRequestsFor(NetServiceBase(), WideToUtf8(path)).empty());
    EXPECT_FALSE(PathExists(dir / L"pkg.zip"));
}

TEST_F(Download, AbortWhileTheBodyStreamsStopsTheTransfer) {
    const std::wstring path = UniquePath(L"slow.zip");
    DefineRoute(NetServiceBase(), path, L"size=100000&drip=1000:100");
    const std::wstring dst = dir / L"slow.zip";
    const AbortOutcome abort =
        AbortAfter(progress, 700, [&] { DownloadWithProgress(dst, level, NetServiceBase() + path); });
    EXPECT_EQ(abort.thrown, RESULT_ABORTED);
    // Stopped while the body streamed, not at its end.
    EXPECT_LT(level.Done(), 100000);
    EXPECT_EQ(progress.abortState.load(), 0);
    EXPECT_FALSE(PathExists(dst));
    // The temporary file is closed: it can go at once.
    EXPECT_TRUE(DeleteFileW((dst + L".@dl").c_str()));
}

TEST_F(Download, AbortDuringAStallStopsTheTransfer) {
    const std::wstring path = UniquePath(L"stall.zip");
    DefineRoute(NetServiceBase(), path, L"size=5000&stall=60&stall_after=1000");
    // Only the abort may end the stall: not the silence limit.
    const ScopedTimeLimitForTests limit(TimeLimit::DownloadSilence, std::chrono::minutes(2));
    const AbortOutcome abort =
        AbortAfter(progress, 700, [&] { DownloadFile(dir / L"stall.zip", level, NetServiceBase() + path); });
    EXPECT_EQ(abort.thrown, RESULT_ABORTED);
    // Within the stall of 60 seconds, not after it.
    EXPECT_LT(abort.seconds, 30.0);
    EXPECT_EQ(level.Done(), 1000);
}

// The silence limit's real length. Without a limit the download would end
// with the stall, after 60 seconds, as a success.
using DownloadAtRealLimits = Download;
TEST_F(DownloadAtRealLimits, StallOfMoreThanTwentySecondsIsAConnectionFailure) {
    const std::wstring path = UniquePath(L"stall.zip");
    DefineRoute(NetServiceBase(), path, L"size=50000&stall=60&stall_after=20000");
    const std::wstring dst = dir / L"stall.zip";
    const Clock::time_point start = Clock::now();
    EXPECT_EQ(DownloadFile(dst, level, NetServiceBase() + path), RESULT_CONNECTION_FAILED);
    const double seconds = SecondsSince(start);
    EXPECT_GE(seconds, 20.0);
    EXPECT_FALSE(PathExists(dst));
    // The temporary file keeps every byte that arrived before the stall.
    EXPECT_EQ(ReadFileBytes(dst + L".@dl").size(), 20000u);
    EXPECT_EQ(level.Done(), 20000);
    EXPECT_TRUE(DeleteFileW((dst + L".@dl").c_str()));
}

// The silence limit counts bytes, not blocks: a line slower than one 16 KiB
// block per limit once failed although bytes kept coming.
TEST_F(Download, TrickleSlowerThanOneBlockPerSilenceLimitCompletes) {
    const ScopedTimeLimitForTests limit(TimeLimit::DownloadSilence, std::chrono::seconds(3));
    const std::wstring path = UniquePath(L"trickle.zip");
    // 500 bytes a second for about 8 seconds.
    DefineRoute(NetServiceBase(), path, L"size=4000&drip=250:500");
    const std::wstring dst = dir / L"trickle.zip";
    EXPECT_EQ(DownloadWithProgress(dst, level, NetServiceBase() + path), RESULT_SUCCESS);
    EXPECT_EQ(ReadFileBytes(dst).size(), 4000u);
}

// Nothing once limited the wait for an answer's headers: each case held an
// attempt for as long as the server liked.
TEST_F(Download, SilenceBeforeTheHeadersEndsTheAttemptTable) {
    const ScopedTimeLimitForTests limit(TimeLimit::DownloadSilence, std::chrono::seconds(2));
    struct Case {
        const char* name;
        std::wstring route;
    };
    const Case cases[] = {
        {"accepts_and_never_answers", L"size=100&delay=60"},
        // About 200 bytes of headers, one every 400 ms: never silent for
        // 2 s, but no header line reaches the program for a minute and more.
        {"headers_byte_by_byte", L"size=100&header_drip=400"},
    };
    for (const Case& c : cases) {
        const std::wstring path = UniquePath(L"slow.zip");
        DefineRoute(NetServiceBase(), path, c.route);
        const std::wstring dst = dir / (Utf8ToWide(c.name) + L".zip");
        const Clock::time_point start = Clock::now();
        EXPECT_EQ(DownloadWithProgress(dst, level, NetServiceBase() + path), RESULT_CONNECTION_FAILED) << c.name;
        EXPECT_GE(SecondsSince(start), 2.0) << c.name;
        EXPECT_FALSE(PathExists(dst)) << c.name;
        EXPECT_FALSE(PathExists(dst + L".@dl")) << c.name;
    }
}

TEST_F(Download, RedirectionsAreFollowedAFewTimes) {
    const std::wstring target = UniquePath(L"pkg.zip");
    DefineRoute(NetServiceBase(), target, L"size=3000");
    // Three hops: absolute, relative to the host, relative to the folder.
    const std::wstring hop3 = UniquePath(L"hop3");
    DefineRoute(NetServiceBase(), hop3, L"status=307&location=" + NetServiceBase() + target);
    const std::wstring hop2 = UniquePath(L"hop2");
    DefineRoute(NetServiceBase(), hop2, L"status=302&location=" + hop3);
    const std::wstring hop1 = UniquePath(L"hop1");
    const std::wstring hop2Name = hop2.substr(hop2.rfind(L'/', hop2.rfind(L'/') - 1) + 1);
    DefineRoute(NetServiceBase(), hop1, L"status=301&location=../" + hop2Name);
    const std::wstring dst = dir / L"pkg.zip";
    EXPECT_EQ(DownloadWithProgress(dst, level, NetServiceBase() + hop1), RESULT_SUCCESS);
    EXPECT_EQ(ReadFileBytes(dst).size(), 3000u);
    EXPECT_EQ(RecordedRequestsFor(NetServiceBase(), WideToUtf8(target)).size(), 1u);
}

// Redirections were followed without end: a loop drew hundreds of thousands
// of requests and the attempt never ended.
TEST_F(Download, RedirectionLoopFailsTheAttempt) {
    const std::wstring path = UniquePath(L"loop.zip");
    DefineRoute(NetServiceBase(), path, L"status=302&location=" + path);
    const std::wstring dst = dir / L"loop.zip";
    EXPECT_EQ(DownloadWithProgress(dst, level, NetServiceBase() + path), ERROR_HTTP_REDIRECT_FAILED);
    EXPECT_EQ(RecordedRequestsFor(NetServiceBase(), WideToUtf8(path)).size(), static_cast<size_t>(kMaxRedirects + 1));
    EXPECT_FALSE(PathExists(dst));
    EXPECT_FALSE(PathExists(dst + L".@dl"));
}

TEST_F(Download, RedirectionToAnotherSchemeFails) {
    const std::wstring path = UniquePath(L"ftp.zip");
    DefineRoute(NetServiceBase(), path, L"status=302&location=ftp://127.0.0.1/pkg.zip");
    EXPECT_EQ(DownloadWithProgress(dir / L"ftp.zip", level, NetServiceBase() + path), ERROR_HTTP_REDIRECT_FAILED);
}

}  // namespace
