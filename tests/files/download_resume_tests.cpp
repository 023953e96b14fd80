// Resumed transfers: an attempt that kept part of the body makes the next one
// ask for the rest. Each case runs against the local vendor service and
// against nginx (a route of the service relays to it and cuts its answers
// where the case says), with its attempts made by hand on one
// PartialDownload, as the retry loop makes them.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>

#include "common/result_codes.h"
#include "common/text_conversion.h"
#include "files/downloader.h"
#include "files/downloader_resume.h"
#include "files/sha256_digest.h"
#include "tests/net/service_client.h"
#include "tests/support/test_support.h"

namespace {

constexpr int64_t kSize = 200000;
// The line drops at 40 % and again at 80 %.
constexpr int64_t kFirstCut = 80000;
constexpr int64_t kSecondCut = 160000;

std::string Sha256Of(const std::string& bytes) {
    Sha256Digest digest;
    digest.Update(bytes.data(), static_cast<unsigned long>(bytes.size()));
    return WideToUtf8(digest.FinishHex());
}

// Where a case's file lives. Version `seed` of the file is kSize bytes.
class FileServer {
public:
    virtual ~FileServer() = default;
    virtual const char* Name() const = 0;
    // Serves version `seed` with the route `options`; returns its bytes.
    virtual std::string Serve(int seed, const std::wstring& options) = 0;
    std::wstring Url() const { return NetServiceBase() + route_; }
    std::wstring Route() const { return route_; }

protected:
    std::wstring route_ = UniquePath(L"pkg.zip");
};

class VendorService : public FileServer {
public:
    const char* Name() const override { return "service"; }
    std::string Serve(int seed, const std::wstring& options) override {
        const std::wstring version = L"size=" + std::to_wstring(kSize) + L"&seed=" + std::to_wstring(seed);
        const std::wstring reference = UniquePath(L"reference");
        DefineRoute(NetServiceBase(), reference, version);
        DefineRoute(NetServiceBase(), route_, version + (options.empty() ? L"" : L"&" + options));
        return HttpGetBody(NetServiceBase() + reference);
    }
};

// nginx serves the file; `ranges=ignore` in the options puts it where nginx
// sends no ranges, and a status other than 200 is the relay's own answer. A
// new version gets another modification time, so nginx's ETag ("mtime-size")
// changes while the size stays.
class Nginx : public FileServer {
public:
    const char* Name() const override { return "nginx"; }
    std::string Serve(int seed, const std::wstring& options) override {
        std::wstring rest = options;
        std::wstring folder;
        const std::wstring noRanges = L"ranges=ignore";
        if (const size_t at = rest.find(noRanges); at != std::wstring::npos) {
            rest.erase(at, noRanges.size());
            folder = L"noranges/";
        }
        const std::wstring name = folder + route_.substr(3);
        std::wstring file = NginxRoot() + L"/" + name;
        for (wchar_t& c : file) {
            c = c == L'/' ? L'\\' : c;
        }
        CreateFolders(file.substr(0, file.rfind(L'\\')));
        std::string bytes(kSize, '\0');
        std::mt19937 random(static_cast<unsigned>(seed) + 1);
        for (char& b : bytes) {
            b = static_cast<char>(random());
        }
        WriteFileBytes(file, bytes);
        SetModificationTime(file, seed);
        DefineRoute(NetServiceBase(), route_, L"proxy=" + NginxBase() + L"/" + name + (rest.empty() ? L"" : L"&" + rest));
        return bytes;
    }

private:
    static void CreateFolders(const std::wstring& folder) {
        for (size_t at = folder.find(L'\\', 3); at != std::wstring::npos; at = folder.find(L'\\', at + 1)) {
            CreateDirectoryW(folder.substr(0, at).c_str(), nullptr);
        }
        CreateDirectoryW(folder.c_str(), nullptr);
    }
    static void SetModificationTime(const std::wstring& file, int seed) {
        HANDLE handle = CreateFileW(file.c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        ASSERT_NE(handle, INVALID_HANDLE_VALUE);
        SYSTEMTIME day{};
        day.wYear = static_cast<WORD>(2001 + seed);
        day.wMonth = 1;
        day.wDay = 1;
        FILETIME time{};
        SystemTimeToFileTime(&day, &time);
        EXPECT_TRUE(SetFileTime(handle, nullptr, nullptr, &time));
        CloseHandle(handle);
    }
};

struct Attempt {
    int32_t result;
    // Before the attempt: what changes on the server (empty: nothing).
    std::function<std::string(FileServer&)> before;
};

struct Expected {
    int status;
    std::string range;  // the Range asked, "-" for none
};

struct Case {
    const char* name;
    std::wstring options;
    std::vector<Attempt> attempts;
    std::vector<Expected> answers;
    bool serviceOnly = false;
};

std::string Range(int64_t from) { return "bytes=" + std::to_string(from) + "-"; }

std::unique_ptr<FileServer> MakeServer(bool nginx) {
    if (nginx) {
        return std::make_unique<Nginx>();
    }
    return std::make_unique<VendorService>();
}

struct Resume : testing::TestWithParam<bool> {
    TempDir dir{L"resume"};
    CMainProgress progress;
    ProgressLevel& level = progress.action;
};

// What a case's attempts leave: the file, the answers, and the level.
void RunCase(const Case& c, FileServer& server, const std::wstring& dst, ProgressLevel& level,
             const std::wstring& sha256 = std::wstring()) {
    const std::string where = std::string(c.name) + " on " + server.Name();
    std::string body = server.Serve(0, c.options);
    PartialDownload partial;
    for (size_t i = 0; i < c.attempts.size(); ++i) {
        if (c.attempts[i].before) {
            body = c.attempts[i].before(server);
        }
        EXPECT_EQ(DownloadWithProgress(dst, level, server.Url(), sha256, &partial), c.attempts[i].result)
            << where << ", attempt " << i + 1;
    }
    EXPECT_EQ(Sha256Of(ReadFileBytes(dst)), Sha256Of(body)) << where;
    EXPECT_FALSE(PathExists(dst + L".@dl")) << where;
    const std::vector<RouteAnswer> answers = RouteAnswers(NetServiceBase(), server.Route());
    ASSERT_EQ(answers.size(), c.answers.size()) << where;
    for (size_t i = 0; i < answers.size(); ++i) {
        EXPECT_EQ(answers[i].status, c.answers[i].status) << where << ", answer " << i + 1;
        EXPECT_EQ(answers[i].range, c.answers[i].range) << where << ", answer " << i + 1;
    }
}

TEST_P(Resume, AnswersTable) {
    const std::wstring cuts = L"cut=" + std::to_wstring(kFirstCut) + L"," + std::to_wstring(kSecondCut);
    const std::wstring cut = L"cut=" + std::to_wstring(kFirstCut);
    // The second version, whole, replaces the route.
    const auto changed = [](FileServer& server) { return server.Serve(1, L""); };
    const Case cases[] = {
        {"continues_where_the_line_dropped",
         cuts,
         {{RESULT_DOWNLOAD_INCOMPLETE, nullptr}, {RESULT_DOWNLOAD_INCOMPLETE, nullptr}, {RESULT_SUCCESS, nullptr}},
         {{200, "-"}, {206, Range(kFirstCut)}, {206, Range(kSecondCut)}}},
        {"server_without_ranges_sends_it_whole",
         L"ranges=ignore&" + cut,
         {{RESULT_DOWNLOAD_INCOMPLETE, nullptr}, {RESULT_SUCCESS, nullptr}},
         {{200, "-"}, {200, Range(kFirstCut)}}},
        {"changed_file_comes_whole",
         cut,
         {{RESULT_DOWNLOAD_INCOMPLETE, nullptr}, {RESULT_SUCCESS, changed}},
         {{200, "-"}, {200, Range(kFirstCut)}}},
        {"wrong_range_is_asked_again_whole",
         L"ranges=wrong&" + cut,
         {{RESULT_DOWNLOAD_INCOMPLETE, nullptr}, {RESULT_SUCCESS, nullptr}},
         {{200, "-"}, {206, Range(kFirstCut)}, {200, "-"}}},
        {"busy_server_keeps_the_bytes_for_later",
         cut,
         {{RESULT_DOWNLOAD_INCOMPLETE, nullptr},
          {RESULT_DOWNLOAD_REFUSED, [](FileServer& server) { return server.Serve(0, L"status=503"); }},
          {RESULT_SUCCESS, [](FileServer& server) { return server.Serve(0, L""); }}},
         {{200, "-"}, {503, Range(kFirstCut)}, {206, Range(kFirstCut)}}},
        {"unsatisfiable_range_is_asked_again_whole",
         L"ranges=refuse&" + cut,
         {{RESULT_DOWNLOAD_INCOMPLETE, nullptr}, {RESULT_SUCCESS, nullptr}},
         {{200, "-"}, {416, Range(kFirstCut)}, {200, "-"}},
         true},
        {"date_validator_resumes",
         L"validator=date&" + cut,
         {{RESULT_DOWNLOAD_INCOMPLETE, nullptr}, {RESULT_SUCCESS, nullptr}},
         {{200, "-"}, {206, Range(kFirstCut)}},
         true},
        {"weak_etag_alone_starts_over",
         L"validator=weak&" + cut,
         {{RESULT_DOWNLOAD_INCOMPLETE, nullptr}, {RESULT_SUCCESS, nullptr}},
         {{200, "-"}, {200, "-"}},
         true},
        {"no_validator_starts_over",
         L"validator=none&" + cut,
         {{RESULT_DOWNLOAD_INCOMPLETE, nullptr}, {RESULT_SUCCESS, nullptr}},
         {{200, "-"}, {200, "-"}},
         true},
    };
    const bool nginx = GetParam();
    for (const Case& c : cases) {
        if (nginx && c.serviceOnly) {
            continue;
        }
        const std::unique_ptr<FileServer> server = MakeServer(nginx);
        RunCase(c, *server, dir / (Utf8ToWide(c.name) + L".zip"), level);
    }
}

TEST_P(Resume, ItAsksWithTheFirstAnswersValidator) {
    const std::unique_ptr<FileServer> server = MakeServer(GetParam());
    server->Serve(0, L"cut=" + std::to_wstring(kFirstCut));
    PartialDownload partial;
    const std::wstring dst = dir / L"pkg.zip";
    EXPECT_EQ(DownloadWithProgress(dst, level, server->Url(), L"", &partial), RESULT_DOWNLOAD_INCOMPLETE);
    EXPECT_EQ(partial.kept, kFirstCut);
    EXPECT_EQ(partial.total, kSize);
    EXPECT_EQ(DownloadWithProgress(dst, level, server->Url(), L"", &partial), RESULT_SUCCESS);
    const std::vector<RouteAnswer> answers = RouteAnswers(NetServiceBase(), server->Route());
    ASSERT_EQ(answers.size(), 2u);
    // Both servers send a strong ETag, which is preferred to the date.
    EXPECT_EQ(answers[1].ifRange.front(), '"') << answers[1].ifRange;
    EXPECT_EQ(answers[1].ifRange.back(), '"') << answers[1].ifRange;
}

// The hash covers the whole file, kept bytes and new ones.
TEST_P(Resume, Sha256IsCheckedOverTheResumedFile) {
    const std::unique_ptr<FileServer> server = MakeServer(GetParam());
    const std::string body = server->Serve(0, L"cut=" + std::to_wstring(kFirstCut));
    const std::wstring digest = Utf8ToWide(Sha256Of(body));
    std::wstring wrong = digest;
    wrong[0] = wrong[0] == L'0' ? L'1' : L'0';
    for (const std::wstring& expected : {digest, wrong}) {
        server->Serve(0, L"cut=" + std::to_wstring(kFirstCut));
        const std::wstring dst = dir / (expected == digest ? L"good.zip" : L"bad.zip");
        PartialDownload partial;
        EXPECT_EQ(DownloadWithProgress(dst, level, server->Url(), expected, &partial), RESULT_DOWNLOAD_INCOMPLETE);
        EXPECT_EQ(DownloadWithProgress(dst, level, server->Url(), expected, &partial),
                  expected == digest ? RESULT_SUCCESS : RESULT_DOWNLOAD_DAMAGED);
        EXPECT_EQ(PathExists(dst), expected == digest);
        EXPECT_FALSE(PathExists(dst + L".@dl"));
        // A damaged file is not resumed again.
        EXPECT_EQ(partial.kept, 0);
    }
}

// The bar shows the bytes in the file: the kept ones once, then the new ones.
TEST_P(Resume, ProgressCountsEveryByteOnce) {
    const std::unique_ptr<FileServer> server = MakeServer(GetParam());
    server->Serve(0, L"cut=" + std::to_wstring(kFirstCut) + L"," + std::to_wstring(kSecondCut));
    const std::wstring dst = dir / L"pkg.zip";
    PartialDownload partial;
    const int64_t doneAfter[] = {kFirstCut, kSecondCut, kSize};
    for (const int64_t done : doneAfter) {
        DownloadWithProgress(dst, level, server->Url(), L"", &partial);
        EXPECT_EQ(level.Done(), done);
        EXPECT_EQ(level.Total(), kSize);
    }
    EXPECT_EQ(ReadFileBytes(dst).size(), static_cast<size_t>(kSize));
    int64_t sent = 0;
    for (const RouteAnswer& answer : RouteAnswers(NetServiceBase(), server->Route())) {
        sent += answer.sent;
    }
    EXPECT_EQ(sent, kSize);
}

// A call without a record of earlier attempts never trusts a temporary file
// it finds.
TEST_P(Resume, LeftoverTemporaryFileIsNotTrusted) {
    const std::unique_ptr<FileServer> server = MakeServer(GetParam());
    const std::string body = server->Serve(0, L"");
    const std::wstring dst = dir / L"pkg.zip";
    WriteFileBytes(dst + L".@dl", std::string(kFirstCut, 'x'));
    EXPECT_EQ(DownloadWithProgress(dst, level, server->Url()), RESULT_SUCCESS);
    EXPECT_EQ(Sha256Of(ReadFileBytes(dst)), Sha256Of(body));
    EXPECT_EQ(RouteAnswers(NetServiceBase(), server->Route()).at(0).range, "-");
}

TEST(ResumeTexts, ContentLengthTable) {
    struct Case {
        const wchar_t* text;
        std::optional<int64_t> length;
    };
    const Case cases[] = {
        {L"0", 0},
        {L"123456", 123456},
        {L" 42 ", 42},
        {L"9223372036854775807", INT64_MAX},
        {L"9223372036854775808", std::nullopt},
        {L"", std::nullopt},
        {L"abc", std::nullopt},
        {L"12abc", std::nullopt},
        {L"-5", std::nullopt},
        {L"+5", std::nullopt},
        {L"1 2", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseContentLength(c.text), c.length) << WideToUtf8(c.text);
    }
}

TEST(ResumeTexts, ContentRangeTable) {
    struct Case {
        const wchar_t* text;
        bool valid;
        int64_t first, last, total;
    };
    const Case cases[] = {
        {L"bytes 100-199/200", true, 100, 199, 200},
        {L"bytes 0-0/1", true, 0, 0, 1},
        {L"bytes */200", false, 0, 0, 0},
        {L"bytes 100-199/*", false, 0, 0, 0},
        {L"bytes 100-99/200", false, 0, 0, 0},
        {L"bytes 100-200/200", false, 0, 0, 0},
        {L"items 100-199/200", false, 0, 0, 0},
        {L"bytes=100-199/200", false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const std::optional<ContentRange> range = ParseContentRange(c.text);
        ASSERT_EQ(range.has_value(), c.valid) << WideToUtf8(c.text);
        if (range) {
            EXPECT_EQ(range->first, c.first) << WideToUtf8(c.text);
            EXPECT_EQ(range->last, c.last) << WideToUtf8(c.text);
            EXPECT_EQ(range->total, c.total) << WideToUtf8(c.text);
        }
    }
}

// A weak ETag may not be used for ranges; the date may.
TEST(ResumeTexts, ValidatorTable) {
    struct Case {
        const char* name;
        std::optional<std::wstring> etag, lastModified;
        std::wstring validator;
    };
    const std::wstring date = L"Sun, 07 Jan 2001 16:26:42 GMT";
    const Case cases[] = {
        {"strong_etag_first", L"\"a1\"", date, L"\"a1\""},
        {"weak_etag_gives_the_date", L"W/\"a1\"", date, date},
        {"date_alone", std::nullopt, date, date},
        {"weak_etag_alone", L"W/\"a1\"", std::nullopt, L""},
        {"neither", std::nullopt, std::nullopt, L""},
    };
    for (const Case& c : cases) {
        AnswerHeaders answer;
        answer.etag = c.etag;
        answer.lastModified = c.lastModified;
        EXPECT_EQ(ChooseValidator(answer), c.validator) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Servers, Resume, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Nginx" : "Service"; });

}  // namespace
