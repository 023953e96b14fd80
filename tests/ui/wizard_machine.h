#pragma once
// The machine the wizard tests drive the real installer on: every trace of
// the product cleaned away before and after each test, the local vendor
// service reset, a stand-in browser that writes the support page's address
// down, and the files the test host's seams write to.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/test_support.h"

// A program of the build's bin folder, and a text in double quotes.
std::wstring Program(const wchar_t* name);
std::wstring Quoted(const std::wstring& text);
// The file's lines without their line ends; none when it is missing.
std::vector<std::string> FileLines(const std::wstring& path);

class WizardMachineTest : public testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    static std::wstring ProductLog();
    static bool ProductStartedWithWelcome();
    // The demo product's window, which the wizard leaves open after starting it.
    static void CloseProduct();

    // What wizard_test_host wrote instead of prompting and restarting, and
    // the addresses the stand-in browser was given.
    std::vector<std::string> Events() const { return FileLines(events_); }
    std::vector<std::string> Urls() const { return FileLines(urls_); }

    TempDir folder_{L"wizard"};
    std::wstring events_;
    std::wstring urls_;

private:
    static std::wstring originalPath_;
    static std::wstring originalBrowser_;
};
