// quorvin: the interactive periodic table. Parses the command line before
// any window system starts, so bad options and the non-interactive actions
// need no display.

#include <cstdio>
#include <string>
#include <variant>
#include <vector>

#include <QApplication>

#include "app/commandline.h"
#include "app/mainframe.h"
#include "app/screenshot.h"

using namespace quorvin;

namespace {

ViewState InitialState(const CommandLine& line)
{
    ViewState state;
    state.GraphShown = line.Graph;
    if (line.Graph)
        state.DisplayMode = DisplayMode::AtomicMass;
    if (line.Mode)
        state.DisplayMode = static_cast<DisplayMode>(*line.Mode);
    if (line.Temperature)
        state.CurrentTemperature = *line.Temperature;
    return state;
}

int Screenshot(int argc, char** argv, const CommandLine& line)
{
    // Rendering needs no display: use the offscreen platform unless one was chosen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QImage image = RenderMainView(InitialState(line), line.Width, line.Height);
    const std::string error = SaveImageFile(image, line.ScreenshotFile);
    if (!error.empty()) {
        std::fprintf(stderr, "quorvin: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + std::min(argc, 1), argv + argc);
    const CommandLineResult parsed = ParseCommandLine(args);
    if (const auto* error = std::get_if<CommandLineError>(&parsed)) {
        std::fprintf(stderr, "quorvin: %s (see quorvin --help)\n", error->Message.c_str());
        return 2;
    }
    const CommandLine& line = std::get<CommandLine>(parsed);
    switch (line.Action) {
    case CommandAction::Help:
        std::fputs(CommandLineUsage().c_str(), stdout);
        return 0;
    case CommandAction::Version:
        std::puts("quorvin 1.1");
        return 0;
    case CommandAction::Screenshot:
        return Screenshot(argc, argv, line);
    case CommandAction::Formula:
    case CommandAction::Json:
        std::fprintf(stderr, "quorvin: this action is not available yet\n");
        return 2;
    case CommandAction::Run:
        break;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("The Quorvin"));
    QApplication::setOrganizationName(QStringLiteral("Quorvin"));
    CMainFrame frame;
    frame.show();
    return app.exec();
}
