// Writes the four stores at full size into a folder, to try the program at full size:
//   fill_stores ~/.local/share/Gallowsby/
#include "BenchServices.h"
#include "FullSize.h"
#include "core/store/FileFunctions.h"
#include "core/store/Stores.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    std::string folder = argv[1];
    if (folder.back() != '/') folder += '/';
    gallowsby::AppState state;
    gallowsby::InitSettings(state, folder);
    gallowsby::bench::FillFullSize(state);
    gallowsby::MakePath(folder);
    gallowsby::bench::BenchServices services;
    auto& sv = services.Get();
    const bool ok = gallowsby::SaveStoreFile(state, sv, gallowsby::StoreKind::Players) && gallowsby::SaveStoreFile(state, sv, gallowsby::StoreKind::Stats) &&
                    gallowsby::SaveStoreFile(state, sv, gallowsby::StoreKind::Words) && gallowsby::SaveStoreFile(state, sv, gallowsby::StoreKind::Games);
    return ok ? 0 : 1;
}
