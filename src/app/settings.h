#pragma once

// What the window keeps from one run to the next: the display mode, graph or
// table, the temperature, the page new element windows open on, and the main
// window's size, position and whether it was maximized. They live in the
// QSettings INI file of the application's organisation and name (set by
// main): ~/.config/Quorvin/The Quorvin.conf, or under $XDG_CONFIG_HOME.
//
//   [View]           mode (0..20), graph (true or false), temperature (kelvin)
//   [ElementWindow]  page (0 Physical, 1 X-Ray, 2 Isotope, 3 Shells, 4 Misc)
//   [MainWindow]     geometry (the normal geometry: @Rect(x y width height)),
//                    maximized (true or false)
//
// Only the window reads and writes them: --screenshot, --formula and --json
// never make a Settings, so that a script's output is the same whatever the
// user left. A file that is missing, unreadable, cut short or garbage never
// stops the start: what of it reads and is in range counts (startstate.h),
// and the file is written anew, whole, when the window closes.

#include <QObject>
#include <QSettings>

#include "app/startstate.h"

namespace quorvin {

class CMainFrame;

class Settings : public QObject {
    Q_OBJECT
public:
    // Reads the file.
    explicit Settings(QObject* parent = nullptr);

    const KeptValues& Kept() const { return kept_; }

    // The command line over the kept values, for the screens there are now.
    StartState Start(const CommandLine& line) const;

    // Gives the window what `start` holds besides the view state its
    // constructor took (the element windows' first page, its size and
    // position), shows it, maximized if it was, and writes the settings
    // whenever it closes: by its close box, File > Exit or the window
    // manager.
    void ShowAndKeep(CMainFrame& frame, const StartState& start);

    // Writes the window's state in place of everything the file held.
    void Write(const CMainFrame& frame);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QSettings settings_;
    bool unreadable_ = false;
    KeptValues kept_;
};

}  // namespace quorvin
