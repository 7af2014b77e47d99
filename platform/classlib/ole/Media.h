// Inside the class library: formats and storage media.
#pragma once

#include <windows.h>

#include <ole2.h>

namespace classlib {

// The details if there are any, or else the format in the medium that is usual for it.
FORMATETC DescribeFormat(CLIPFORMAT format, const FORMATETC* details);

// A copy that its receiver frees with ReleaseStgMedium. False when the medium cannot be copied.
bool CopyMedium(const STGMEDIUM& source, STGMEDIUM& copy);

}  // namespace classlib
