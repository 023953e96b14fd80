#pragma once
// The wizard's question for a proxy's credentials: the system's credential
// dialog, which names the proxy in the user's language and offers to keep
// the credentials in the user's store (a generic credential named after the
// proxy, which the next run, an unattended one too, finds there).
#include <optional>
#include <string>

#include "files/proxy_credentials.h"

// Asks on the downloading thread; `refused` shows that the last ones were
// wrong. nullopt when the user cancels.
std::optional<ProxyCredentials> AskProxyCredentials(const std::wstring& proxy, bool refused);
