// As much of the graphics device driver interface as a hook needs that passes its arguments on. The toolchain's own
// header for it does not compile in user mode.
#pragma once

#include <windows.h>

#include "platform/print_oem.h"

struct BLENDOBJ;
struct BRUSHOBJ;
struct CLIPOBJ;
struct FONTOBJ;
struct GLYPHDATA;
struct IFIMETRICS;
struct LINEATTRS;
struct PATHOBJ;
struct POINTFIX;
struct STROBJ;
struct XFORMOBJ;
struct XLATEOBJ;

/// The head of a surface. A rendering plug-in's device handle is its DEVOBJ.
struct SURFOBJ {
    void* dhsurf;
    void* hsurf;
    DEVOBJ* dhpdev;
};

/// The glyph mode in which text arrives as outlines.
inline constexpr ULONG FO_PATHOBJ = 2;
