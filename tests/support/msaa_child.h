#pragma once

#include "win32/win32_api.h"

#include <oleacc.h>

// The VARIANT that names an MSAA object's child: CHILDID_SELF (0) for the
// object itself, 1 and up for its simple children.
inline VARIANT MsaaChild(long id)
{
    VARIANT child;
    VariantInit(&child);
    child.vt = VT_I4;
    child.lVal = id;
    return child;
}
