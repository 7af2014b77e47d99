/*
 * Shows a picture with the version and build texts drawn over it. OnInitDialog loads the picture
 * and its palette and fits the window to picture and screen; the size and paint handlers work from
 * the client area that results. The texts are drawn after the picture, with a transparent
 * background.
 */
#include "editor/appmanager/dialogs/AboutDlg.h"

#include "editor/appmanager/AppManagerIds.h"
#include "editor/foundation/Texts.h"
#include "platform/win/Paths.h"
#include "platform/win/Text.h"

namespace {

constexpr POINT kVersionOrigin{5, 292};  // in the picture at its full size
// Negative heights give the height of the characters, without the internal leading.
constexpr int kVersionFontHeight = -20;
constexpr int kBuildFontHeight = -12;
constexpr int kGapBeforeBuild = 20;

// None for a picture without a colour table.
win::UniquePalette PaletteOf(HBITMAP picture) {
    constexpr WORD kPaletteVersion = 0x300;
    constexpr UINT kMostColors = 256;
    // The colour table can only be read from a bitmap that is selected into a device context.
    const win::UniqueDC dc(::CreateCompatibleDC(nullptr));
    const win::Selected selected(dc.Get(), picture);
    RGBQUAD colors[kMostColors];
    const auto count = static_cast<WORD>(::GetDIBColorTable(dc.Get(), 0, kMostColors, colors));
    if (count == 0) return {};
    // LOGPALETTE declares room for one entry, so this has the same layout with room for 256.
    struct {
        WORD version;
        WORD count;
        PALETTEENTRY entries[kMostColors];
    } palette{kPaletteVersion, count, {}};
    for (WORD i = 0; i < count; ++i) palette.entries[i] = {colors[i].rgbRed, colors[i].rgbGreen, colors[i].rgbBlue, 0};
    return win::UniquePalette(::CreatePalette(reinterpret_cast<const LOGPALETTE*>(&palette)));
}

}  // namespace

BEGIN_MESSAGE_MAP(CAboutDlg, CDialog)
    ON_WM_SIZE()
    ON_WM_PAINT()
END_MESSAGE_MAP()

CAboutDlg::CAboutDlg() : CDialog(IDD_ABOUT) {}

BOOL CAboutDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // As a DIB section the bitmap keeps its own colour table, which PaletteOf reads.
    m_picture.Reset(static_cast<HBITMAP>(
        ::LoadImage(win::ThisModule(), MAKEINTRESOURCE(IDB_ABOUT_PICTURE), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
    BITMAP format{};
    // The dialog still opens without a picture: FALSE only concerns the initial focus, and OnPaint
    // then draws nothing.
    if (!::GetObject(m_picture.Get(), sizeof format, &format)) return FALSE;
    m_pictureSize = CSize(format.bmWidth, format.bmHeight);
    m_palette = PaletteOf(m_picture.Get());

    const CSize room(::GetSystemMetrics(SM_CXFULLSCREEN), ::GetSystemMetrics(SM_CYFULLSCREEN));
    // Each direction is limited by itself. A picture of 800 by 600 in a room of 1024 by 560 is
    // shown as 800 by 560, at 112, 0.
    const CSize shown(std::min(m_pictureSize.cx, room.cx), std::min(m_pictureSize.cy, room.cy));
    MoveWindow((room.cx - shown.cx) / 2, (room.cy - shown.cy) / 2, shown.cx, shown.cy);
    return TRUE;
}

void CAboutDlg::OnSize(UINT type, int width, int height) {
    CDialog::OnSize(type, width, height);
    // A size message can arrive before the button exists. The button is centred, its own height
    // below the top edge.
    if (CWnd* button = GetDlgItem(IDOK)) {
        const CSize size = button->GetWindowRect().Size();
        button->MoveWindow((width - size.cx) / 2, size.cy, size.cx, size.cy);
    }
}

void CAboutDlg::OnPaint() {
    // Needed even without a picture, since it validates the window; otherwise paint messages would
    // keep coming.
    const win::PaintDC dc(m_hWnd);
    if (!m_picture) return;
    PaintPicture(dc);
    PaintVersion(dc);
}

void CAboutDlg::PaintPicture(HDC dc) const {
    const win::SavedDC saved(dc);
    // The palette must be realized before the picture is copied, or its colours would be matched
    // to another one.
    if (m_palette) {
        ::SelectPalette(dc, m_palette.Get(), FALSE);
        ::RealizePalette(dc);
    }
    const win::UniqueDC source(::CreateCompatibleDC(dc));
    const win::Selected picture(source.Get(), m_picture.Get());
    // Where the screen has less room than the picture, the picture shrinks with the box, as the texts do.
    const CSize shown = GetClientRect().Size();
    ::SetStretchBltMode(dc, HALFTONE);
    ::SetBrushOrgEx(dc, 0, 0, nullptr);
    ::StretchBlt(dc, 0, 0, shown.cx, shown.cy, source.Get(), 0, 0, m_pictureSize.cx, m_pictureSize.cy, SRCCOPY);
}

void CAboutDlg::PaintVersion(HDC dc) const {
    // The fonts are declared before the saved state, so that the context has let go of them when
    // they are deleted.
    const win::UniqueFont versionFont = MakeFont(kVersionFontHeight), buildFont = MakeFont(kBuildFontHeight);
    const win::SavedDC saved(dc);
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, RGB(0xFF, 0xFF, 0xFF));

    const CSize shown = GetClientRect().Size();
    // Multiplies before dividing, as these are whole numbers: at half of a width of 800, 5 * 400 /
    // 800 gives 2, while 5 / 800 would already be 0.
    const int x = shown.cx * kVersionOrigin.x / m_pictureSize.cx;
    const int y = shown.cy * kVersionOrigin.y / m_pictureSize.cy;
    const CString version = LoadText(IDS_PRODUCT_VERSION), build = LoadText(IDS_PRODUCT_BUILD);
    // Measured in the version's font, it puts the build text 20 to the right of the version, with
    // both bottoms level.
    SIZE extent{};
    ::SelectObject(dc, versionFont.Get());
    ::GetTextExtentPoint32(dc, version, version.GetLength(), &extent);
    ::TextOut(dc, x, y, version, version.GetLength());
    ::SelectObject(dc, buildFont.Get());
    ::SetTextAlign(dc, TA_BOTTOM);
    ::TextOut(dc, x + extent.cx + kGapBeforeBuild, y + extent.cy, build, build.GetLength());
}

// Starts from the dialog's font, so that whatever is not set here, such as the character set,
// stays the same.
win::UniqueFont CAboutDlg::MakeFont(int height) const {
    LOGFONT font{};
    ::GetObject(GetFont(), sizeof font, &font);
    font.lfHeight = height;
    // Zero lets the system choose the width that goes with the new height.
    font.lfWidth = 0;
    font.lfWeight = FW_SEMIBOLD;
    win::CopyText(font.lfFaceName, "Arial");
    return win::UniqueFont(::CreateFontIndirect(&font));
}
