#include "app/GallowsbyApplication.h"
#include "app/Navigator.h"
#include "ui/platform/QtServices.h"
#include "core/store/AppState.h"

int main(int argc, char** argv) {
    gallowsby::GallowsbyApplication app(argc, argv);
    gallowsby::AppState state;
    gallowsby::QtServices services;
    gallowsby::Navigator navigator(state, services.Get());
    app.SetErrorHandler([&navigator] { navigator.ErrorShutdown(); });
    navigator.ShowSplash();
    return app.exec();
}
