#pragma once
// The installation deletes its folder when it is undone or removed, so the
// folder an administrator names with /dir= must not hold anything but this
// product.
#include <string>

// Empty when `folder` may become the destination: it does not exist yet, it
// is empty, or it is the product's own (a recorded installation, one whose
// record is gone, or one left half done). Otherwise why not, and what to
// pass instead.
std::wstring ForeignFolderReason(const std::wstring& folder);
