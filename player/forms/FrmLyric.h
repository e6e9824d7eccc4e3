#pragma once
// The lyric screen: a borderless black window that fills the screen, with the background
// picture Image1 stretched over it, three title lines near the top, and the lyric drawn
// straight onto the picture in its lower quarter.
#include "keys/KeyHelpOverlay.h"
#include "lyric/LyricDecoding.h"
#include "lyric/PictureCanvas.h"
#include "widgets/ImageBox.h"

#include <QLabel>
#include <QWidget>
#include <array>
#include <optional>
#include <string>

namespace player {

class FrmLyric : public QWidget {
    Q_OBJECT
public:
    explicit FrmLyric(QWidget* parent = nullptr);

    PictureCanvas* Image1 = nullptr; // the background, with the lyric drawn on it
    ImageBox* Image2 = nullptr;      // hidden: the movie background
    ImageBox* Image3 = nullptr;      // hidden: a plain colour background
    // The title labels LblTit(0) to LblTit(2), top to bottom; hidden at start.
    std::array<QLabel*, 3> LblTit{};
    KeyHelpOverlay* KeyHelp = nullptr; // the singer's keys, over the lyric; hidden at start

    // Fills the screen the window is on.
    void showMaximised();

    // Title label i shows the title's bytes decoded; they are kept, so a new decoding can
    // show them again.
    void setTitle(size_t i, std::string bytes, const LyricDecoding& decoding);
    // The labels' titles came from no bytes (or none is shown).
    void forgetTitleBytes();
    // Each label that still shows a title set from bytes shows it in the new decoding.
    void decodeTitles(const LyricDecoding& decoding);

signals:
    // A click on the window, its picture or a title line; and a double click. The release
    // that ends a double click is no click of its own: it would take away at once what the
    // double click brought.
    void Click();
    void DblClick();

protected:
    // The picture and the titles leave the mouse to the window.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    struct TitleBytes {
        std::string bytes;
        QString shown;
    };
    std::array<std::optional<TitleBytes>, 3> titleBytes_;
    bool endsDoubleClick_ = false;
};

} // namespace player
