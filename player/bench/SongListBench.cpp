// Measures the song list window over a folder: reading the folder, and opening the window
// the first time (shown, laid out and painted), each on a fresh window, median of N runs.
//
//   song_list_bench <song folder> [runs]
//
// Run it on the display the player would use (player/tools/song-list-bench starts Xvfb).
#include "songlist/FrmFileList.h"

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: song_list_bench <song folder> [runs]\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 9;
    std::vector<double> reads;
    std::vector<double> opens;
    int songs = 0;
    for (int run = 0; run < runs; ++run) {
        player::FrmFileList window;
        window.FileList->setFolder(folder);
        QElapsedTimer clock;
        clock.start();
        window.FileList->refresh();
        reads.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
        songs = window.FileList->listCount();
        window.FileList->setListIndex(songs / 2);

        clock.restart();
        window.show();
        QCoreApplication::processEvents();
        window.repaint();
        QCoreApplication::processEvents();
        opens.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
        window.hide();
        QCoreApplication::processEvents();
    }
    std::printf("songs %d  read %.1f ms  open %.1f ms  (median of %d)\n", songs, median(reads),
                median(opens), runs);
    return 0;
}
