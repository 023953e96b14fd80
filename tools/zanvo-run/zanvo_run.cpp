// zanvo-run [--poll MS] [--current] SCRIPT
// Runs SCRIPT (or standard input for "-") on a worker thread exactly as the
// progress screens do, printing each new status line while it runs. When a
// download keeps failing, its Retry/Cancel question is asked on the console.
// Tests that run it hand it their shortened time limits through the
// environment (common/time_limits.h).
#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <iostream>
#include <iterator>
#include <string>

#include "app/action_tags.h"
#include "common/result_codes.h"
#include "common/text_conversion.h"
#include "common/time_limits.h"
#include "engine/followed_run.h"
#include "engine/xml_processor.h"
#include "files/download_retries.h"
#include "system/service_url.h"
#include "system/statistics.h"

namespace {

struct Options {
    int pollMs = 100;
    bool current = false;
    std::wstring script;
};

bool ParseOptions(int argc, wchar_t** argv, Options& options) {
    int i = 1;
    for (; i < argc; ++i) {
        const std::wstring arg = argv[i];
        if (arg == L"--poll" && i + 1 < argc) {
            wchar_t* end = nullptr;
            const long ms = wcstol(argv[++i], &end, 10);
            if (end == argv[i] || *end != L'\0' || ms <= 0) {
                return false;
            }
            options.pollMs = static_cast<int>(ms);
        } else if (arg == L"--current") {
            options.current = true;
        } else {
            break;
        }
    }
    if (i != argc - 1) {
        return false;
    }
    options.script = argv[i];
    return !options.script.empty();
}

void PrintLine(const std::string& prefix, const std::wstring& text) {
    const std::string line = prefix + WideToUtf8(text) + "\n";
    fwrite(line.data(), 1, line.size(), stdout);
    fflush(stdout);
}

// A line starting with "r" retries; anything else, or the end of input,
// cancels.
RetryAnswer AskOnConsole() {
    PrintLine("question: ", std::wstring(kConnectionQuestionText) + L" [r = retry, anything else = cancel]");
    std::string line;
    if (!std::getline(std::cin, line)) {
        return RetryAnswer::Cancel;
    }
    return !line.empty() && (line[0] == 'r' || line[0] == 'R') ? RetryAnswer::Retry : RetryAnswer::Cancel;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        fputs("usage: zanvo-run [--poll MS] [--current] SCRIPT|-\n", stderr);
        return 2;
    }
    _setmode(_fileno(stdout), _O_BINARY);
    ApplyTimeLimitsFromEnvironment();

    std::string input;
    if (options.script == L"-") {
        _setmode(_fileno(stdin), _O_BINARY);
        input.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
    }

    SetRetryQuestion(AskOnConsole);
    ConnectDownloadReports();
    SetOtherAddresses(OtherServiceAddresses);
    CXMLProcessor processor(ActionTags());
    RunFollowingStatus(
        processor,
        [&] {
            return options.script == L"-" ? processor.ParseAndRun(input.data(), input.size())
                                          : processor.LoadFileAndRun(options.script);
        },
        options.pollMs, [](const std::wstring& line) { PrintLine("", line); });

    PrintLine("final: ", processor.GetStatusLine());
    if (options.current) {
        PrintLine("current: ", processor.GetCurrentHandlerText());
    }
    const int32_t result = processor.Result();
    PrintLine("result: ", std::to_wstring(result));
    return (result == RESULT_SUCCESS || result == RESULT_REBOOT_PENDING) ? 0 : 1;
}
