#include "app/command_line.h"

#include <QCoreApplication>

namespace halvane {

namespace {

// The command line's context; option names, action names and value names in capitals
// (DURATION) stay as they are in every language.
struct CommandLineText {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

}  // namespace

// In sections, each a text of its own, in columns for a terminal of 80 characters: a new kind
// of trigger or command adds a section without touching the others' translations.
QString commandLineHelp() {
    //: --help's opening, in columns for a terminal of 80 characters. The option names, the
    //: action names and the value names in capitals stay as they are.
    return CommandLineText::tr(
               "Usage: halvane [--in DURATION | --at \"YYYY-MM-DD HH:MM[:SS]\" |\n"
               "                --when-idle MINUTES --below PERCENT] [--action NAME]\n"
               "       halvane --now NAME | --postpone DURATION | --status | --stop | --help |\n"
               "               --version\n"
               "\n"
               "Without options, Halvane starts in the notification area, or brings the running\n"
               "Halvane's window to the front. With a trigger, the running Halvane starts it as "
               "the\n"
               "tab's Start button does; when none runs, Halvane starts with the trigger armed.\n"
               "\n") +
           //: --help's triggers, in columns for a terminal of 80 characters (the second column
           //: starts at the 25th).
           CommandLineText::tr(
               "Triggers:\n"
               "  --in DURATION         count down DURATION, from 1 second to 23:59:59: 90 or 90s\n"
               "                        (seconds), 45m, 1h30m, 1h30m15s or 01:30:00\n"
               "  --at \"YYYY-MM-DD HH:MM[:SS]\"\n"
               "                        run the action at this local date and time\n"
               "  --when-idle MINUTES --below PERCENT\n"
               "                        run the action once the CPU load has stayed at or below\n"
               "                        PERCENT (1 to 100) for MINUTES minutes (1 to 100)\n") +
           //: --help's conditions of the trigger that waits for work to end, in columns for a
           //: terminal of 80 characters (the second column starts at the 25th).
           CommandLineText::tr(
               "  --when-ends NAME|PID, --when-net-below KBPS, --when-disk-below MBPS,\n"
               "  --when-away MIN, --below PERCENT (without --when-idle) [--for MIN]\n"
               "                        run the action once every condition given holds: the\n"
               "                        program (all its processes) or process has ended, the\n"
               "                        network or the disks move less than KBPS KB/s or MBPS "
               "MB/s,\n"
               "                        nobody touched keyboard or mouse for MIN minutes, the CPU\n"
               "                        load is at or below PERCENT; the measured ones together\n"
               "                        for --for minutes (1 to 999, 1 by default)\n") +
           //: --help's action option, in columns for a terminal of 80 characters.
           CommandLineText::tr(
               "  --action NAME         poweroff (the default), reboot, logoff, suspend, "
               "hibernate,\n"
               "                        monitor-off or alarm-clock\n"
               "\n") +
           //: --help's commands and exit status, in columns for a terminal of 80 characters.
           CommandLineText::tr(
               "Commands:\n"
               "  --now NAME            run the action NAME at once in the running Halvane, as "
               "its\n"
               "                        tray menu does (what a desktop's keyboard shortcut runs);\n"
               "                        nothing is done when no Halvane runs\n"
               "  --status              print the running trigger, its action and the time left, "
               "as\n"
               "                        \"countdown poweroff 00:12:31\", or \"none\"\n"
               "  --stop                stop every trigger, as the tabs' Stop button does\n"
               "  --postpone DURATION   move the running timers' moment later by DURATION, from\n"
               "                        1 second to 24 hours: 15m, 90s, 1h or 01:30:00\n"
               "  -h, --help            print this help\n"
               "  -v, --version         print the version\n"
               "\n"
               "Exit status: 0 done, 1 the running Halvane refused the request or could not be\n"
               "reached, 2 bad arguments.\n");
}

}  // namespace halvane
