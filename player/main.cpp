// melodeck: the player. Everything it does lives in melodeck_player_core; this only makes
// the windows, chooses the folders and runs the start.
//
//   melodeck [FOLDER | SONG]
#include "InstanceLock.h"
#include "RuntimeDir.h"
#include "SessionFonts.h"
#include "WorkFolder.h"
#include "device/FluidSynthDevice.h"
#include "forms/FrmLyric.h"
#include "forms/FrmMain.h"
#include "mpris/MprisService.h"
#include "mpris/SessionRemote.h"
#include "startup/RunningPlayer.h"
#include "startup/SongFolderChoice.h"
#include "startup/SoundStatus.h"
#include "startup/StartOrder.h"
#include "startup/StartupTexts.h"
#include "state/PlayerState.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    // Qt fills its font database once, from fontconfig's set as it is when the application
    // starts: the lyric fonts the launcher installed must be in it by then. Without them
    // a font face reports its font as not installed.
    platform::addSessionFonts();
    QApplication app(argc, argv);
    player::PlayerState state;
    state.ProgramFolder = QCoreApplication::applicationDirPath();
    state.DemoFolder = player::demoFolder(state.ProgramFolder);
    const auto choice = player::chooseSongFolder(QCoreApplication::arguments().mid(1),
                                                 QDir::homePath(), state.DemoFolder);
    if (!choice.problem.isEmpty())
        QMessageBox::warning(
            nullptr, QStringLiteral("melodeck"),
            choice.problem +
                QStringLiteral("\nThe songs of %1 are played instead.").arg(choice.folder));
    state.SongFolder = choice.folder;
    const auto work = platform::workFolder();
    if (!work) {
        const auto problem = platform::runtimeDirProblem();
        QMessageBox::critical(nullptr, QStringLiteral("melodeck"),
                              problem ? QString::fromStdString(*problem)
                                      : QStringLiteral("The private folder for melodeck's "
                                                       "working files cannot be made."));
        return EXIT_FAILURE;
    }
    state.WorkFolder = QString::fromStdString(*work);

    // A player already running takes what this start was asked for, before this one touches
    // the sound output: it would truncate a sound file the running one writes into.
    auto instance = std::make_unique<platform::InstanceLock>("melodeck");
    if (instance->previousInstance()) {
        if (player::handOverToRunningPlayer(choice.handOver()))
            return EXIT_SUCCESS;
        QMessageBox::critical(nullptr, QStringLiteral("melodeck"),
                              player::runningPlayerSilentText());
        return EXIT_FAILURE;
    }

    player::FluidSynthDevice device(
        player::FluidSynthDevice::Options::fromEnvironment(state.SongFolder.toStdString()));
    player::FrmLyric lyric;
    player::FrmMain panel(state, device, device, lyric);
    player::showSoundStatus(device, panel);

    player::StartOrder start(state, *panel.FileListForm->FileList, *panel.PictListForm->FileList,
                             *panel.TxtPathName, panel);
    if (!choice.song.isEmpty())
        start.setFirstSong(QFileInfo(choice.song).fileName());
    start.setHandOver(choice.handOver());
    start.setInstanceLock(std::move(instance));
    if (!start.run())
        return EXIT_FAILURE;

    player::SessionRemote remote(panel, lyric, state, device);
    player::MprisService mpris(remote);
    if (auto problem = mpris.start(QDBusConnection::sessionBus()))
        std::fprintf(stderr, "%s\n", qPrintable(*problem));
    return app.exec();
}
