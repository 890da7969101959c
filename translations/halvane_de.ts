<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ActionButtons</name>
    <message>
        <location filename="../src/actions/action_kind.h" line="+69"/>
        <source>Power off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Restart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Log off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Suspend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Hibernate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Power off monitor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Alarm clock</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ActionNames</name>
    <message>
        <location line="-96"/>
        <source>Power off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Reboot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Log off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Suspend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Hibernate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Power off monitor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Alarm clock</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../src/app/command_line.cpp" line="+169"/>
        <source>Unknown option %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+29"/>
        <source>--%1 is given more than once.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 and %2 cannot be combined.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unexpected argument %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Quote the date and time of --at, as in --at %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>--below goes with --when-idle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--action goes with --in, --at or --when-idle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+37"/>
        <source>--in: %1 is not a duration; write for example %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--in: %1 has minutes or seconds over 59 after a larger unit; write for example 2h39m.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--in: %1 is too long (at most %2; use --at).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>--at: %1 is not a date and time of the form &quot;YYYY-MM-DD HH:MM[:SS]&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--at: %1 is no date and time of the calendar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--at: %1 does not exist in the local time zone (the clocks skip it).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>--at: %1 lies outside the dates Halvane can show (%2 to %3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--at: %1 has already passed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--at: %1 is less than two seconds ahead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--at: %1 lies too far ahead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>--when-idle needs --below PERCENT.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--when-idle: %1 is not a number of minutes from %2 to %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>--below: %1 is not a percentage from %2 to %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Usage: halvane [--in DURATION | --at &quot;YYYY-MM-DD HH:MM[:SS]&quot; |
                --when-idle MINUTES --below PERCENT] [--action NAME]
       halvane --now NAME | --status | --stop | --help | --version

Without options, Halvane starts in the notification area, or brings the running
Halvane&apos;s window to the front. With a trigger, the running Halvane starts it as the
tab&apos;s Start button does; when none runs, Halvane starts with the trigger armed.

Triggers:
  --in DURATION         count down DURATION, from 1 second to 23:59:59: 90 or 90s
                        (seconds), 45m, 1h30m, 1h30m15s or 01:30:00
  --at &quot;YYYY-MM-DD HH:MM[:SS]&quot;
                        run the action at this local date and time
  --when-idle MINUTES --below PERCENT
                        run the action once the CPU load has stayed at or below
                        PERCENT (1 to 100) for MINUTES minutes (1 to 100)
  --action NAME         poweroff (the default), reboot, logoff, suspend, hibernate,
                        monitor-off or alarm-clock

Commands:
  --now NAME            run the action NAME at once in the running Halvane, as its
                        tray menu does (what a desktop&apos;s keyboard shortcut runs);
                        nothing is done when no Halvane runs
  --status              print the running trigger, its action and the time left, as
                        &quot;countdown poweroff 00:12:31&quot;, or &quot;none&quot;
  --stop                stop every trigger, as the tabs&apos; Stop button does
  -h, --help            print this help
  -v, --version         print the version

Exit status: 0 done, 1 the running Halvane refused the request or could not be
reached, 2 bad arguments.
</source>
        <extracomment>--help&apos;s text, in columns for a terminal of 80 characters. The option names, the action names, the value names in capitals and the status example stay as they are.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/command_line_client.cpp" line="+24"/>
        <source>on this system the command line cannot reach a running Halvane.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Halvane is not running; %1 was not run.</source>
        <comment>the action&apos;s name, as --now gave it</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/main.cpp" line="+57"/>
        <source>Try &apos;halvane --help&apos; for more information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+19"/>
        <source>&quot;halvane %1&quot; was not carried out</source>
        <comment>the command line&apos;s arguments</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Halvane is running, but the command line cannot reach it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Halvane is already running but does not answer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Halvane is already running but does not answer: %1.</source>
        <comment>why, in words for developers</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Countdown</name>
    <message>
        <location filename="../src/engine/countdown_trigger.cpp" line="+11"/>
        <source>A countdown of 00:00:00 would act at once, without a warning.

Set a time of at least one second. To act at once, use the tray menu.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Credits</name>
    <message>
        <location filename="../src/dialogs/credits_scroll.cpp" line="+20"/>
        <source>(c) Halvane developers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use at your own risk.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Main programmer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Halvane lead</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Programmers:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shell and windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power and hotkeys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Timers and settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Main tester:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The test lead</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Testers:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Desktop test crew</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Windows test crew</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Accessibility crew</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Special thanks:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Everyone who reports</source>
        <extracomment>The thanks run over three rows: &quot;Everyone who reports / bugs and asks for / new features.&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>bugs and asks for</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>new features.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DateTimer</name>
    <message>
        <location filename="../src/engine/date_trigger.cpp" line="+10"/>
        <source>The chosen date and time have already passed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The chosen date and time do not exist in the local time zone (the clocks skip them).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DesktopAutorun</name>
    <message>
        <location filename="../src/platform/linux/desktop_autorun.cpp" line="+115"/>
        <source>it is a link that leads round in a circle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+27"/>
        <source>it cannot be read (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-20"/>
        <source>it is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+21"/>
        <source>it is larger than %1 KiB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+139"/>
        <source>The autostart entry %1 was left alone: %2. Halvane does not change it, so &quot;Automatically load when Windows starts.&quot; has no effect until that entry is removed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FallbackHotkeys</name>
    <message>
        <location filename="../src/platform/linux/fallback_hotkeys.cpp" line="+65"/>
        <source>not assigned</source>
        <comment>global keys the desktop gave a shortcut: none</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GnomeShortcutHotkeys</name>
    <message>
        <location filename="../src/platform/linux/gnome_shortcut_hotkeys.cpp" line="+120"/>
        <source>GNOME lets no program take global keys: the ticked rows are GNOME keyboard shortcuts named &quot;Halvane: ...&quot; while Halvane runs.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HotkeyBinding</name>
    <message>
        <location filename="../src/app/hotkey_binding.cpp" line="+67"/>
        <source>Desktop keys: %1</source>
        <comment>the keys the desktop gave a hotkey row</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Not taken by this desktop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In use by another program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Hotkeys need an X11 session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Same keys as %1</source>
        <comment>another hotkey row: Same keys as Power off</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Not applied yet</source>
        <comment>beside a hotkey field changed since the last Apply</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HotkeyRows</name>
    <message>
        <location filename="../src/actions/action_kind.h" line="-88"/>
        <source>Power off HotKey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Rebot HotKey</source>
        <extracomment>The reboot&apos;s hotkey row; the English caption&apos;s spelling is not to be copied.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Log off HotKey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Suspend HotKey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Hibernate HotKey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/actions/hotkey_rows.h" line="+59"/>
        <source>Open CDROM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open CD-ROM door</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close CDROM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close CD-ROM door</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/hotkey_binding.cpp" line="-13"/>
        <source> HotKey</source>
        <comment>the words the power rows&apos; captions end in, left out where another row names one: Same keys as Power off</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <location filename="../src/actions/hotkey_word.cpp" line="+18"/>
        <source>Backspace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Caps Lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Esc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Page Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Page Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Del</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Num *</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Num +</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Num -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Num Del</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Num /</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Num Lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scroll Lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+109"/>
        <source>Num %1</source>
        <extracomment>a digit key of the number pad</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Key 0x%1</source>
        <extracomment>a key without a name, by its number</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>None</source>
        <extracomment>a hotkey field without a combination</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Ctrl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Alt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/platform/linux/platform_factory.cpp" line="+113"/>
        <source>Super</source>
        <extracomment>the key with the system&apos;s logo, as a hotkey names it</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/platform/windows/platform_factory.cpp" line="+86"/>
        <source>Win</source>
        <extracomment>the key with the system&apos;s logo, as a hotkey names it</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Moments</name>
    <message>
        <location filename="../src/widgets/shown_time.cpp" line="+82"/>
        <source>%1 %2</source>
        <comment>a moment not today: its date (%1), then its time (%2)</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NoGlobalKeys</name>
    <message>
        <location filename="../src/platform/linux/no_global_keys.h" line="+20"/>
        <source>This desktop does not let programs take global keys.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OpenTarget</name>
    <message>
        <location filename="../src/dialogs/open_target.cpp" line="+48"/>
        <source>%1 could not be opened: no program to show it was found.</source>
        <comment>a web address, a help page&apos;s file or an e-mail address</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Plans</name>
    <message>
        <location filename="../src/actions/action_kind.h" line="-72"/>
        <source>a power off</source>
        <comment>an action in a sentence: a power off is planned</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the power off</source>
        <comment>an action in a sentence: the power off planned</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>a reboot</source>
        <comment>an action in a sentence: a reboot is planned</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the reboot</source>
        <comment>an action in a sentence: the reboot planned</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>a log off</source>
        <comment>an action in a sentence: a log off is planned</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the log off</source>
        <comment>an action in a sentence: the log off planned</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>a suspend</source>
        <comment>an action in a sentence: a suspend is planned</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the suspend</source>
        <comment>an action in a sentence: the suspend planned</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>a hibernation</source>
        <comment>an action in a sentence: a hibernation is planned</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the hibernation</source>
        <comment>an action in a sentence: the hibernation planned</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>the monitor power off</source>
        <comment>an action in a sentence: the monitor power off is planned</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the monitor power off</source>
        <comment>an action in a sentence: the monitor power off planned</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>an alarm</source>
        <comment>an action in a sentence: an alarm is planned</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the alarm</source>
        <comment>an action in a sentence: the alarm planned</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/armed_plans.cpp" line="+75"/>
        <source>Quit</source>
        <comment>the Exit question&apos;s button that quits</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keep running</source>
        <comment>the Exit question&apos;s button that changes nothing</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/plan_texts.cpp" line="+65"/>
        <source>%1 is planned for %2.</source>
        <comment>the action (a power off), then the moment</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is planned when the CPU stays idle.</source>
        <comment>the action (a power off)</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Quit and cancel it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit and cancel them?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 at %2</source>
        <comment>the tray icon&apos;s tooltip: Power off at 23:40</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 when the CPU is idle</source>
        <comment>the tray icon&apos;s tooltip: Suspend when the CPU is idle</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 planned for %2 did not happen: Halvane was ended.</source>
        <comment>the action (the power off), then the moment</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 planned for when the CPU stays idle did not happen: Halvane was ended.</source>
        <comment>the action (the power off)</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PowerMessages</name>
    <message>
        <location filename="../src/actions/action_kind.h" line="-96"/>
        <source>power off this computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>restart this computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <source>log you off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>suspend this computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>hibernate this computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>power off the monitor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>ring the alarm clock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/actions/power_messages.cpp" line="+30"/>
        <source>this computer does not support it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the system does not allow you to do it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is blocked by %1</source>
        <comment>the programs that block the action</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the system&apos;s power service (systemd-logind) is not running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the system&apos;s power service did not answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the system cannot tell which login session to end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the system answered &quot;%1&quot;</source>
        <comment>the system&apos;s error message</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Choose another action.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ask the administrator of this computer to allow it, or choose another action.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Close that program or let it finish its work, then try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Use the desktop&apos;s own menu instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Try again in a moment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Log off from the desktop&apos;s own menu instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Try again, or use the desktop&apos;s own menu instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Halvane cannot %1: %2.</source>
        <comment>the action (power off this computer), then the reason</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Halvane could not %1: %2.</source>
        <comment>the action (log you off), then the reason</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Registry</name>
    <message>
        <location filename="../src/platform/linux/registry_file.cpp" line="+239"/>
        <source>the value %1\%2 cannot be stored</source>
        <comment>the key&apos;s path, then the value&apos;s name</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/platform/linux/registry_text_format.cpp" line="+93"/>
        <source>line %1: %2</source>
        <comment>a line of the settings file, what is wrong with it</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1, and 1 more line</source>
        <comment>the first unreadable line of the settings file</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/platform/registry_operations.h" line="+89"/>
        <source>the key cannot be created</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the value cannot be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/value_batch.cpp" line="+13"/>
        <source>the registry</source>
        <comment>where the settings are saved: The settings could not be saved in the registry: ...</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+33"/>
        <source>an unknown error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RegistryFile</name>
    <message>
        <location filename="../src/platform/linux/registry_file_cache.cpp" line="+83"/>
        <source>it cannot be read: %1</source>
        <comment>the system&apos;s error text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>it is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The settings file %1 could not be read (%2), so Halvane started with the default settings. The file was kept as %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+29"/>
        <source>it has lines that cannot be read (%1) and no copy of it can be kept (%2)</source>
        <comment>the lines, then the system&apos;s error text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Some settings could not be read and were reset to their defaults (%1, %2). The original file was kept as %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <source>it is damaged (%1) and cannot be moved aside (%2)</source>
        <comment>the damage, then the system&apos;s error text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+33"/>
        <source>larger than %1 bytes</source>
        <comment>the settings file</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>it has lines that cannot be read (%1) and cannot be locked (%2)</source>
        <comment>the lines, then the system&apos;s error text</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SaveFailureNotice</name>
    <message>
        <location filename="../src/settings/save_failure_notice.cpp" line="+34"/>
        <source>The settings could not be saved in %1: %2. Halvane goes on with the settings as they are now and tries again at the next save.</source>
        <comment>where (a file&apos;s path, the registry), then why</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScriptClient</name>
    <message>
        <location filename="../src/platform/linux/dbus_script_client.cpp" line="+129"/>
        <source>Without a D-Bus session bus the command line cannot tell whether Halvane runs: %1.</source>
        <comment>why, in words for developers</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Halvane runs, but there is no D-Bus session bus here, and the command line reaches it only over the session bus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location line="+50"/>
        <source>Halvane runs, but it has not come onto the D-Bus session bus within %n seconds, and the command line reaches it only over the session bus.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The running Halvane does not offer the scripting interface %1.</source>
        <comment>a D-Bus interface&apos;s name</comment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location line="+11"/>
        <source>The running Halvane did not answer within %n seconds.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/platform/windows/win_script_client.cpp" line="+58"/>
        <source>Halvane is running but does not take requests.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>No window for the answer could be made (error %1).</source>
        <comment>a system error code</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Halvane is running but did not answer (error %1).</source>
        <comment>a system error code</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Halvane is running but did not take the request.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Halvane&apos;s answer could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScriptCommands</name>
    <message>
        <location filename="../src/app/script_commands.cpp" line="+72"/>
        <source>A countdown of 0 seconds would act at once, without a warning: give at least 1 second, or run the action at once with RunNow (on the command line: --now ACTION).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source> and </source>
        <comment>before the last name of a list</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>, </source>
        <comment>between two names of a list</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unknown action %1: the actions are %2.</source>
        <comment>what was given, the list</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+101"/>
        <source>A countdown runs for at most 23:59:59 (%1 seconds); %2 seconds is longer: use StartAt for a later moment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The moment %1 seconds after 1970-01-01 00:00 UTC lies outside the dates Halvane can show (%2 to %3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+66"/>
        <source>The date and time %1 have already passed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-63"/>
        <source>The date and time %1 are less than two seconds ahead: give a later moment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The date and time %1 lie too far ahead: the timer counts at most %2 seconds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The CPU timer waits %1 to %2 minutes; %3 is out of range.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The CPU load limit goes from %1 to %2 percent; %3 is out of range.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/platform/windows/win_script_endpoint.cpp" line="+79"/>
        <source>The request could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatusBar</name>
    <message>
        <location filename="../src/schedulers/status_bar_updater.cpp" line="+123"/>
        <source>n/a</source>
        <comment>the CPU load panel when the load cannot be read</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TipOfDay</name>
    <message>
        <location filename="../src/dialogs/tip_of_day.cpp" line="+16"/>
        <source>If you precisely do not know, when it is necessary for you<byte value="xd"/>to execute shutdown, but the computer when performs work, strongly uses CPU then, use CPU timer. Action will be executed, if loading CPU will not exceed the level set by you in current of set time.</source>
        <extracomment>A hint of the tip of the day. The carriage return breaks the line; it may move or go.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>To avoid loss of not saved information it is necessary to use a shutdown mode «Hibernate». The all data will be saved and restored after Windows start.</source>
        <extracomment>A hint of the tip-of-the-day window.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>You can use Hot keys for fast performance of action.</source>
        <extracomment>A hint of the tip-of-the-day window.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <location filename="../src/actions/action_kind.h" line="-95"/>
        <source>&amp;Power off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Reboot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <source>&amp;Log off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Suspend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Hibernate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/tray_menu.h" line="+37"/>
        <source>R&amp;eference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Tip of Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Check updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send e&amp;mail to support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;About...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>St&amp;op timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WindowsPower</name>
    <message>
        <location filename="../src/platform/windows_power.cpp" line="+17"/>
        <source>Exit Error</source>
        <comment>a power off or reboot could not be started</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 Failed</source>
        <comment>a message box&apos;s title: the system call that failed</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>halvane::AboutWindow</name>
    <message>
        <location filename="../src/dialogs/about_window.cpp" line="+56"/>
        <source>About...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Support Email: for comments, bugs, or any questions </source>
        <extracomment>The link to the maker&apos;s contact page; the window grows to fit it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Halvane home page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Credits</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>halvane::AlarmWindow</name>
    <message>
        <location filename="../src/schedulers/alarm_window.cpp" line="+30"/>
        <source>Alarm clock</source>
        <comment>a picture of an alarm clock</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Halvane Alarm clock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Turn off Alarm clock.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+5"/>
        <source>Turn off</source>
        <comment>stops the alarm</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>halvane::CountdownTab</name>
    <message>
        <location filename="../src/app/countdown_tab.cpp" line="+9"/>
        <source>CountDown Timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CountDown timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Time</source>
        <comment>the duration to count down</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>halvane::CpuTimerTab</name>
    <message>
        <location filename="../src/app/cpu_timer_tab.cpp" line="+11"/>
        <source>CPU Timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CPU timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Time of minimal CPU using (minutes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Maximal use of CPU (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The processor load cannot be read on this system: the CPU timer cannot fire.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>halvane::DateTimerTab</name>
    <message>
        <location filename="../src/app/date_timer_tab.cpp" line="+12"/>
        <location line="+1"/>
        <source>Timer of system time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Time</source>
        <comment>the time of day to act at</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Date</source>
        <comment>the day to act on</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>halvane::HotkeyEdit</name>
    <message>
        <location filename="../src/widgets/hotkey_edit.cpp" line="+43"/>
        <source>Hold Ctrl, Alt or %1 with the key</source>
        <extracomment>beside a hotkey field given a key without a modifier; %1 is the logo key (Super, Win)</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>halvane::MainStatusBar</name>
    <message>
        <location filename="../src/app/main_status_bar.cpp" line="+53"/>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>CPU Usage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+31"/>
        <source>%1 in</source>
        <comment>the action a timer counts towards, before its time left: Power off in</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>halvane::MainWindow</name>
    <message>
        <location filename="../src/app/main_window.cpp" line="+113"/>
        <source>Options</source>
        <comment>the tab of the program&apos;s settings</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Halvane goes on running: this desktop has no notification area, so the window waits in the window list. Starting Halvane again also brings it back, as does a tray.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <comment>forgets the changes since the last Apply</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+28"/>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Help</source>
        <comment>the menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Reference</source>
        <comment>the help pages</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Send e-mail to support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Check for updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;About...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>halvane::OptionsTab</name>
    <message>
        <location filename="../src/app/options_tab.cpp" line="+23"/>
        <source>Programm preferences </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Automatically load when Windows starts.</source>
        <extracomment>The program starts with the user&apos;s session, on any system.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Always start in system tray only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Display the left time.</source>
        <extracomment>Shows the small window with the time left while a timer runs.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Force open programs to close.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show warning window before action.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>HotKeys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+31"/>
        <source>On Wayland the desktop places every window: the time-left window does not open at its stored place, and the warning and the alarm clock may open behind other windows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Drive to open</source>
        <comment>the CD drive whose door a hotkey opens</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Drive to close</source>
        <comment>the CD drive whose door a hotkey closes</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Help: Options</source>
        <comment>the tab&apos;s picture that opens its help page</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>halvane::SideBar</name>
    <message>
        <location filename="../src/app/side_bar.cpp" line="+31"/>
        <source>arrow</source>
        <comment>the glyph beside a side bar section&apos;s header that shows whether it is open</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+71"/>
        <source> Help</source>
        <comment>the side bar&apos;s section header</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Help for this tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Reference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>About programm...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Check Updates</source>
        <extracomment>the link that opens the maker&apos;s home page</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+19"/>
        <source> Quick start, to sleep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <source>in 15 minuts</source>
        <extracomment>a quick-start preset: a countdown of this length (the English spelling is not to be copied)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>in 30 minuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>in 1 hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>in 2 hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>in 3 hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>in 4 hours</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>halvane::TimeLeftWindow</name>
    <message>
        <location filename="../src/schedulers/time_left_window.cpp" line="+33"/>
        <source>Time left</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>halvane::TipWindow</name>
    <message>
        <location filename="../src/dialogs/tip_window.cpp" line="+40"/>
        <source>Tip of day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Did you now?</source>
        <comment>the tip&apos;s heading: did you know?</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Show tips at startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Next Tip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Close</source>
        <comment>closes the window</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>halvane::TriggerTab</name>
    <message>
        <location filename="../src/app/trigger_tab.cpp" line="+16"/>
        <source>Actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Start</source>
        <comment>starts the tab&apos;s timer</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop</source>
        <comment>stops every timer</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Help</source>
        <comment>a button that opens the tab&apos;s help page</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Help: %1</source>
        <comment>the picture that opens the help page of a tab, by its caption</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>halvane::WarningWindow</name>
    <message>
        <location filename="../src/schedulers/warning_window.cpp" line="+50"/>
        <location line="+7"/>
        <source>Warning!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Run now</source>
        <comment>runs the action at once</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stop action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Action will be executed in 1 second</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Action will be executed in %n seconds</source>
        <comment>the seconds left; 1 has a sentence of its own</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>halvane::platform::PortalHotkeys</name>
    <message>
        <location filename="../src/platform/linux/portal_hotkeys.cpp" line="+78"/>
        <source>not assigned</source>
        <comment>global keys the desktop gave a shortcut: none</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This desktop hands out global keys itself: it may ask you first, and it may give other keys than those chosen here. The keys it gave are shown beside each row.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Hotkey %1</source>
        <comment>a global key by its number</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <location filename="../src/app/ui_language.cpp" line="+19"/>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;LTR&quot; in a language written left to right, &quot;RTL&quot; in one written right to left (Arabic): Qt lays the windows out in that direction.</extracomment>
        <translation>LTR</translation>
    </message>
</context>
</TS>
