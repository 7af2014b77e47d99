// The about box: the product's picture, with its version and build written on it.
#pragma once

#include "platform/classlib/dialogs/Dialog.h"
#include "platform/win/Handles.h"

class CAboutDlg : public CDialog {
public:
    CAboutDlg();

protected:
    BOOL OnInitDialog() override;

    DECLARE_MESSAGE_MAP()

private:
    void OnSize(UINT type, int width, int height);
    void OnPaint();
    void PaintPicture(HDC dc) const;
    void PaintVersion(HDC dc) const;
    win::UniqueFont MakeFont(int height) const;

    win::UniqueBitmap m_picture;
    win::UniquePalette m_palette;
    CSize m_pictureSize;
};
