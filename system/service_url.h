#pragma once
// The vendor's web service: scheme and host, without a trailing "/". It is
// the prefix of every report, download location and web page, and is fixed
// when the program is built (CMake setting ZANVO_SERVICE_BASE_URL; the
// default build names the local service of tools/service on 127.0.0.1).
// The build may name further addresses of the same service
// (ZANVO_SERVICE_FURTHER_URLS), where downloads go on when it does not answer.
#include <string>
#include <vector>

const std::wstring& ServiceBaseUrl();
const std::vector<std::wstring>& FurtherServiceBaseUrls();

// `url` under each of `further` when it lies under `base` (the path and
// query kept); nothing for any other address.
std::vector<std::wstring> SameFileElsewhere(const std::wstring& url, const std::wstring& base,
                                            const std::vector<std::wstring>& further);
// The same for the build's service addresses: DownloadWithRetries' other
// addresses.
std::vector<std::wstring> OtherServiceAddresses(const std::wstring& url);
