/*
 * PictureRig is the test setup for BackgroundPictures. It fills a temporary folder with three
 * one-colour pictures and one file that is not a picture, makes a separate working folder current,
 * and points FileList at the picture folder with index 0 selected. The slideshow's draws come from
 * the draws queue, which a test fills before anything draws. shown() reads the canvas back as a
 * colour name, and the destructor restores the folder that was current before.
 */
#pragma once
// The slideshow over a folder of small pictures of one colour each, named after it.
#include "TempDir.h"
#include "device/FakeDevice.h"
#include "pictures/BackgroundPictures.h"

#include <QDir>
#include <deque>
#include <fstream>

class PictureRig {
public:
    PictureRig() {
        save("blue.bmp", Qt::blue);
        save("Green.BMP", Qt::green);
        save("red.jpg", Qt::red);
        // Text with a picture's extension gives the failing-load case a real file.
        std::ofstream(dir / "broken.gif") << "not a picture";
        // Pictures are named bare, as the list shows them, and live in the song folder; the
        // current folder is the working folder, as in the player.
        QDir::setCurrent(QString::fromStdString(work.path().string()));
        FileList.setFolder(QString::fromStdString(dir.path().string()));
        FileList.refresh();
        FileList.setListIndex(0);
        // Pictures are marked available, so restartPictureTimer acts.
        state.PicturesAvailable = player::True;
        lyricScreen.resize(64, 48);
        Image1.resize(64, 48);
        // A yellow movie background tells LblTim_Click's result apart from the three list colours.
        Image2.setPicture(QPixmap::fromImage(solid(Qt::yellow)));
        device.setSongLength(100);
    }
    ~PictureRig() { QDir::setCurrent(previousFolder); }

    static QImage solid(Qt::GlobalColor colour) {
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(colour);
        return picture;
    }

    // The colour the lyric screen's background shows, by name.
    QString shown() const {
        // (32, 24) is the centre of the 64×48 canvas.
        const QColor c = Image1.surface().pixelColor(32, 24);
        // Yellow is tested first because it also has high red and green and would otherwise read
        // as red.
        if (c.red() > 200 && c.green() > 200 && c.blue() < 60)
            return "yellow";
        if (c.red() > 200)
            return "red";
        if (c.green() > 200)
            return "green";
        if (c.blue() > 200)
            return "blue";
        // Any other colour comes back as its hex name, such as "#000000".
        return c.name();
    }

    void play() {
        device.open("Input.bin");
        device.play();
    }

    testkit::TempDir dir;
    testkit::TempDir work;
    // This member is initialised before the constructor body changes the folder, so it holds the
    // earlier folder.
    QString previousFolder = QDir::currentPath();
    player::PlayerState state;
    player::FakeDevice device;
    QWidget panel;
    QWidget lyricScreen;
    player::PictureCanvas Image1{&lyricScreen};
    player::ImageBox Image2;
    QLabel LblVersion;
    player::FileListBox FileList{QStringLiteral("*.bmp;*.jpg;*.gif")};
    std::deque<double> draws;
    // Declared last, the slideshow is built after every member it refers to.
    player::BackgroundPictures pictures{state,
                                        device,
                                        FileList,
                                        Image1,
                                        Image2,
                                        LblVersion,
                                        [this] {
                                            // Each draw takes the front of the queue; the queue
                                            // must hold a value for every draw.
                                            const double next = draws.front();
                                            draws.pop_front();
                                            return next;
                                        },
                                        panel};

private:
    void save(const char* name, Qt::GlobalColor colour) {
        solid(colour).save(QString::fromStdString((dir / name).string()));
    }
};
