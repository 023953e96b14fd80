#include "ui/scaled_artwork.h"

#include "resources/resource_ids.h"
#include "ui/packed_bitmap.h"

namespace {

struct ScaledArtwork {
    int id100;
    int id125;
    int id150;
    int id200;
};

constexpr ScaledArtwork kArtwork[] = {
    {IDB_PRODUCT_PICTURE, IDB_PRODUCT_PICTURE_125, IDB_PRODUCT_PICTURE_150, IDB_PRODUCT_PICTURE_200},
    {IDB_MAKER_LOGO, IDB_MAKER_LOGO_125, IDB_MAKER_LOGO_150, IDB_MAKER_LOGO_200},
    {IDB_LICENSE_HEADER, IDB_LICENSE_HEADER_125, IDB_LICENSE_HEADER_150, IDB_LICENSE_HEADER_200},
};

constexpr wchar_t kArtworkProperty[] = L"_Artwork_Id_";
constexpr wchar_t kLoadedProperty[] = L"_Artwork_Loaded_";

SIZE BitmapSize(HBITMAP bitmap) {
    BITMAP info{};
    GetObjectW(bitmap, sizeof info, &info);
    return SIZE{info.bmWidth, info.bmHeight};
}

// A template's picture is known by its size: the three 100 % pictures differ.
int TemplatePicture(HWND control) {
    if (const auto known = reinterpret_cast<INT_PTR>(GetPropW(control, kArtworkProperty))) {
        return static_cast<int>(known);
    }
    const auto shown = reinterpret_cast<HBITMAP>(SendMessageW(control, STM_GETIMAGE, IMAGE_BITMAP, 0));
    if (!shown) {
        return 0;
    }
    const SIZE size = BitmapSize(shown);
    for (const ScaledArtwork& artwork : kArtwork) {
        HBITMAP original = LoadBitmapW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(artwork.id100));
        const SIZE originalSize = BitmapSize(original);
        DeleteObject(original);
        if (originalSize.cx == size.cx && originalSize.cy == size.cy) {
            SetPropW(control, kArtworkProperty, reinterpret_cast<HANDLE>(static_cast<INT_PTR>(artwork.id100)));
            return artwork.id100;
        }
    }
    return 0;
}

}  // namespace

int ArtworkForDpi(int bitmapId, UINT dpi) {
    for (const ScaledArtwork& artwork : kArtwork) {
        if (artwork.id100 == bitmapId) {
            return dpi >= 192 ? artwork.id200 : dpi >= 144 ? artwork.id150 : dpi >= 120 ? artwork.id125 : bitmapId;
        }
    }
    return bitmapId;
}

UINT WindowDpi(HWND window) {
    // GetDpiForWindow exists from Windows 10 1607 on; before it, the system's DPI.
    using DpiForWindow = UINT(WINAPI*)(HWND);
    static const auto dpiForWindow = reinterpret_cast<DpiForWindow>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
    if (dpiForWindow) {
        if (const UINT dpi = dpiForWindow(window)) {
            return dpi;
        }
    }
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return static_cast<UINT>(dpi);
}

void ShowArtworkAtDpi(HWND dialog, UINT dpi) {
    for (HWND control = GetWindow(dialog, GW_CHILD); control; control = GetWindow(control, GW_HWNDNEXT)) {
        const int picture = TemplatePicture(control);
        if (picture == 0) {
            continue;
        }
        const int scaled = ArtworkForDpi(picture, dpi);
        HINSTANCE instance = GetModuleHandleW(nullptr);
        const auto bitmap = scaled == picture ? static_cast<HBITMAP>(LoadImageW(instance, MAKEINTRESOURCEW(picture),
                                                                                 IMAGE_BITMAP, 0, 0, LR_DEFAULTCOLOR))
                                              : LoadPackedBitmap(instance, scaled);
        // The control hands back the bitmap it showed: one loaded here before goes.
        const auto previous = reinterpret_cast<HBITMAP>(
            SendMessageW(control, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap)));
        if (previous && previous != bitmap && GetPropW(control, kLoadedProperty)) {
            DeleteObject(previous);
        }
        SetPropW(control, kLoadedProperty, reinterpret_cast<HANDLE>(1));
    }
}
