// The faces on the real panel: each reaches the routine it names, the transport faces
// follow the device, and the first activation puts the outline on.
#include "PlayerFixture.h"
#include "device/DeviceMode.h"
#include "device/FakeDevice.h"
#include "startup/PowerOff.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <contolib/Contora.h>
#include <functional>

using namespace player;

namespace {

// Every test starts from a painted panel with the fake device, so faces can be clicked and their
// images read from the first line.
class PanelWiringTest : public PlayerFixture<FakeDevice> {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        panel.PaintPanel();
    }

    // A left click in the middle of the face's active rectangle.
    void click(int face) {
        QWidget* box = panel.Faces->face(face);
        const HitRect& hit = faceSpec(face).hit;
        // The hit rectangle is in twips, at 1440 to the inch, and is scaled by the face's logical
        // DPI. For example, Left 0 and Right 720 give a middle of 360 twips, which at 96 DPI is
        // 360 × 96 / 1440 = 24 pixels.
        const QPointF at((hit.Left + hit.Right) / 2 * box->logicalDpiX() / 1440.0,
                         (hit.Top + hit.Bottom) / 2 * box->logicalDpiY() / 1440.0);
        // The press carries the left button as held and the release carries no button, the pair a
        // real click delivers.
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, at, box->mapToGlobal(at), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                              Qt::NoModifier);
            // sendEvent delivers at once, so the clicked routine has run by the time click
            // returns.
            QApplication::sendEvent(box, &event);
        }
    }
    FaceImage look(int face) const { return panel.Faces->face(face)->shownImage(); }
};

} // namespace

TEST_F(PanelWiringTest, TransportFacesPlayTheOpenSongAndShowIt) {
    EXPECT_EQ(look(PicStop), FaceImage::Normal);
    device.setSongLength(400);
    ASSERT_FALSE(device.open("Input.bin"));
    // The faces are checked after a state update, which here also sets DeviceReady.
    panel.session().UpdateDeviceState(0);
    EXPECT_TRUE(state.DeviceReady);
    EXPECT_EQ(look(PicStop), FaceImage::Hover) << "stopped lights Stop";

    click(PicPlay);
    EXPECT_EQ(device.mode(), ModePlaying);
    EXPECT_EQ(look(PicPlay), FaceImage::Hover);
    EXPECT_EQ(look(PicStop), FaceImage::Normal);

    click(PicPaus);
    EXPECT_EQ(device.mode(), ModePaused);
    EXPECT_EQ(look(PicPaus), FaceImage::Hover);
    EXPECT_EQ(look(PicPlay), FaceImage::Normal);
}

// Recording lights no face, seeking lights Play like playing, and ready or an unknown mode such as
// 531 light Stop like stopped.
TEST_F(PanelWiringTest, EachDeviceModeLightsItsTransportFace) {
    ASSERT_FALSE(device.open("Input.bin"));
    const FaceImage lit = FaceImage::Hover, normal = FaceImage::Normal;
    struct Row {
        int32_t mode;
        FaceImage play, stop, pause;
    } rows[] = {
        {ModeNotOpen, normal, normal, normal}, {ModeStopped, normal, lit, normal},
        {ModePlaying, lit, normal, normal},    {ModeRecording, normal, normal, normal},
        {ModeSeeking, lit, normal, normal},    {ModePaused, normal, normal, lit},
        {ModeReady, normal, lit, normal},      {531, normal, lit, normal},
    };
    for (const Row& r : rows) {
        // Tracing the mode makes a failure name its row.
        SCOPED_TRACE(r.mode);
        device.setMode(r.mode);
        panel.session().UpdateDeviceState(0);
        EXPECT_EQ(look(PicPlay), r.play);
        EXPECT_EQ(look(PicStop), r.stop);
        EXPECT_EQ(look(PicPaus), r.pause);
    }
}

TEST_F(PanelWiringTest, DialogFacesOpenTheirWindows) {
    click(PicAbou);
    EXPECT_TRUE(panel.About->isVisible());
    click(PicTrDn);
    // The transpose window is checked for null before use, so a click that made no window stops
    // the test instead of crashing it.
    ASSERT_NE(panel.FrmTransForm, nullptr);
    EXPECT_TRUE(panel.FrmTransForm->isVisible());
    EXPECT_EQ(panel.FrmTransForm->windowTitle(), "Transpose song Up / Down");
    click(PicList);
    EXPECT_TRUE(panel.FileListForm->isVisible());
}

// Every way of ending the panel ends the player through the power-off: the device closed,
// the working files deleted. A panel closed while the music plays on would strand the user.
TEST_F(PanelWiringTest, PowerFaceEscapeAndClosingEndThePlayerAlike) {
    ASSERT_NE(panel.Contora1, nullptr);
    // Each way to end is named so the trace shows which one failed.
    const std::vector<std::pair<const char*, std::function<void()>>> ways{
        {"the Power face", [this] { click(PicPower); }},
        {"Escape on the outline", [this] { QTest::keyClick(panel.Contora1, Qt::Key_Escape); }},
        {"the window closed", [this] { panel.close(); }},
    };
    for (const auto& [name, end] : ways) {
        SCOPED_TRACE(name);
        // The panel is re-enabled, shown and playing again for each way, since the previous way
        // left it disabled and the device closed.
        panel.setEnabled(true);
        panel.show();
        panel.Contora1->show();
        device.setSongLength(100);
        device.open("Input.bin");
        device.play();
        // The files hold one byte each, and sty.err is left empty, so the power-off must delete an
        // empty file too.
        for (const char* file : kPowerOffFiles)
            testkit::writeBytes(app / file, {1});
        testkit::writeBytes(app / "sty.err", {});
        end();
        EXPECT_EQ(device.mode(), ModeNotOpen);
        for (const char* file : kPowerOffFiles)
            EXPECT_FALSE(std::filesystem::exists(app / file)) << file;
        EXPECT_FALSE(std::filesystem::exists(app / "sty.err"));
        // Ending also leaves the panel disabled.
        EXPECT_FALSE(panel.isEnabled());
    }
}

TEST_F(PanelWiringTest, FirstActivationPutsTheOutlineOn) {
    ASSERT_NE(panel.Contora1, nullptr) << "the panel's form data carries Contora1";
    EXPECT_TRUE(panel.Contora1->isHidden());
    panel.show();
    panel.activateWindow();
    // Activation arrives through the event loop, so the test polls until PanelActivated is set.
    ASSERT_TRUE(waitFor([this] { return state.PanelActivated != False; }));
    EXPECT_FALSE(panel.Contora1->isHidden());
    EXPECT_EQ(panel.LblVersion->text(), "Ze-Dazarav Uzadiz V208");
}
