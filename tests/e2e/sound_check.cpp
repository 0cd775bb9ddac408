// Plays one sound file through the program's wave output on the default device, then waits for
// it to finish. Exit 0 when the device took it, 2 when there is no device.
#include "core/game/Wave.h"
#include "ui/platform/QtServices.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: sound_check FILE.wav\n");
        return 1;
    }
    const auto wave = gallowsby::ReadWaveFile(argv[1]);
    if (!wave) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    gallowsby::QtWaveOut out;
    if (!out.Open(wave->Format)) {
        std::fprintf(stderr, "no audio device\n");
        return 2;
    }
    if (!out.Write(wave->Samples)) {
        std::fprintf(stderr, "the device refused the samples\n");
        return 1;
    }
    QTimer::singleShot(1800, &app, &QCoreApplication::quit);
    app.exec();
    out.Close();
    // Ends as the program does, at once: the sound thread's library state is not torn down after
    // main, which the program never does either.
    std::fflush(nullptr);
    std::_Exit(0);
}
