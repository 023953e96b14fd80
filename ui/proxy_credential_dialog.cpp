#include "ui/proxy_credential_dialog.h"

#include <windows.h>

#include <wincred.h>

std::optional<ProxyCredentials> AskProxyCredentials(const std::wstring& proxy, bool refused) {
    // No owner window: the wizard's window belongs to another thread. Without
    // texts of ours the system words the caption and message around the
    // proxy's name.
    CREDUI_INFOW info{};
    info.cbSize = sizeof(info);
    wchar_t user[CREDUI_MAX_USERNAME_LENGTH + 1] = {};
    wchar_t password[CREDUI_MAX_PASSWORD_LENGTH + 1] = {};
    BOOL save = FALSE;
    DWORD flags = CREDUI_FLAGS_GENERIC_CREDENTIALS | CREDUI_FLAGS_SHOW_SAVE_CHECK_BOX | CREDUI_FLAGS_ALWAYS_SHOW_UI;
    if (refused) {
        flags |= CREDUI_FLAGS_INCORRECT_PASSWORD;
    }
    const DWORD answer = CredUIPromptForCredentialsW(&info, proxy.c_str(), nullptr, 0, user, CREDUI_MAX_USERNAME_LENGTH,
                                                     password, CREDUI_MAX_PASSWORD_LENGTH, &save, flags);
    std::optional<ProxyCredentials> given;
    if (answer == NO_ERROR) {
        given = ProxyCredentials{ProxyUserName(proxy, user), password};
    }
    SecureZeroMemory(password, sizeof(password));
    return given;
}
