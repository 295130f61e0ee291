// The T7Win editor.
#include "shell/app/CT7WinApp.h"

int main(int argc, char** argv) {
    t7::CT7WinApp app(argc, argv);
    return app.Run();
}
