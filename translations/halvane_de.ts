<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ActionButtons</name>
    <message>
        <location filename="../src/actions/action_kind.h" line="+69"/>
        <source>Power off</source>
        <translation>Herunterfahren</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Restart</source>
        <translation>Neu starten</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Log off</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Suspend</source>
        <translation>Bereitschaft</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Hibernate</source>
        <translation>Ruhezustand</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Power off monitor</source>
        <translation>Monitor ausschalten</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Alarm clock</source>
        <translation>Wecker</translation>
    </message>
</context>
<context>
    <name>ActionNames</name>
    <message>
        <location line="-96"/>
        <source>Power off</source>
        <translation>Herunterfahren</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Reboot</source>
        <translation>Neustart</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Log off</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Suspend</source>
        <translation>Bereitschaft</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Hibernate</source>
        <translation>Ruhezustand</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Power off monitor</source>
        <translation>Monitor ausschalten</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Alarm clock</source>
        <translation>Wecker</translation>
    </message>
</context>
<context>
    <name>ArmRefusal</name>
    <message>
        <location filename="../src/engine/arming.cpp" line="+20"/>
        <source>Tick at least one condition to wait for.</source>
        <translation>Kreuzen Sie mindestens eine Bedingung an, auf die gewartet werden soll.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is not running: there is no end to wait for.</source>
        <extracomment>%1 is a program&apos;s name or process id</extracomment>
        <translation>%1 läuft nicht: Es gibt kein Ende, auf das gewartet werden kann.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../src/app/command_line.cpp" line="+178"/>
        <source>Unknown option %1.</source>
        <translation>Unbekannte Option %1.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>--%1 is given more than once.</source>
        <translation>--%1 ist mehrfach angegeben.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 and %2 cannot be combined.</source>
        <translation>%1 und %2 können nicht zusammen verwendet werden.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unexpected argument %1.</source>
        <translation>Unerwartetes Argument %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Quote the date and time of --at, as in --at %1.</source>
        <translation> Setzen Sie Datum und Uhrzeit von --at in Anführungszeichen, etwa --at %1.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>--for goes with --when-ends, --when-net-below, --when-disk-below, --when-away or --below.</source>
        <translation>--for gehört zu --when-ends, --when-net-below, --when-disk-below, --when-away oder --below.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--action goes with --in, --at or --when-idle.</source>
        <translation>--action gehört zu --in, --at oder --when-idle.</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>--in: %1 is not a duration; write for example %2.</source>
        <translation>--in: %1 ist keine Dauer; schreiben Sie zum Beispiel %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--in: %1 has minutes or seconds over 59 after a larger unit; write for example 2h39m.</source>
        <translation>--in: %1 hat nach einer größeren Einheit Minuten oder Sekunden über 59; schreiben Sie zum Beispiel 2h39m.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--in: %1 is too long (at most %2; use --at).</source>
        <translation>--in: %1 ist zu lang (höchstens %2; verwenden Sie --at).</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>--at: %1 is not a date and time of the form &quot;YYYY-MM-DD HH:MM[:SS]&quot;.</source>
        <translation>--at: %1 ist kein Datum mit Uhrzeit der Form &quot;YYYY-MM-DD HH:MM[:SS]&quot;.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--at: %1 is no date and time of the calendar.</source>
        <translation>--at: %1 ist kein gültiges Datum mit Uhrzeit.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--at: %1 does not exist in the local time zone (the clocks skip it).</source>
        <translation>--at: %1 gibt es in der lokalen Zeitzone nicht (die Uhr springt darüber).</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>--at: %1 lies outside the dates Halvane can show (%2 to %3).</source>
        <translation>--at: %1 liegt außerhalb der Daten, die Halvane anzeigen kann (%2 bis %3).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--at: %1 has already passed.</source>
        <translation>--at: %1 ist bereits vergangen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--at: %1 is less than two seconds ahead.</source>
        <translation>--at: %1 liegt weniger als zwei Sekunden in der Zukunft.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--at: %1 lies too far ahead.</source>
        <translation>--at: %1 liegt zu weit in der Zukunft.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>--when-idle needs --below PERCENT.</source>
        <translation>--when-idle benötigt --below PERCENT.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--when-idle: %1 is not a number of minutes from %2 to %3.</source>
        <translation>--when-idle: %1 ist keine Minutenzahl von %2 bis %3.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>--below: %1 is not a percentage from %2 to %3.</source>
        <translation>--below: %1 ist kein Prozentwert von %2 bis %3.</translation>
    </message>
    <message>
        <location filename="../src/app/command_line_client.cpp" line="+24"/>
        <source>on this system the command line cannot reach a running Halvane.</source>
        <translation>auf diesem System kann die Befehlszeile kein laufendes Halvane erreichen.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Halvane is not running; there is nothing to postpone.</source>
        <translation>Halvane läuft nicht; es gibt nichts zu verschieben.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Halvane is not running; %1 was not run.</source>
        <comment>the action&apos;s name, as --now gave it</comment>
        <translation>Halvane läuft nicht; %1 wurde nicht ausgeführt.</translation>
    </message>
    <message>
        <location filename="../src/app/main.cpp" line="+64"/>
        <source>Try &apos;halvane --help&apos; for more information.</source>
        <translation>„halvane --help“ liefert weitere Informationen.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>&quot;halvane %1&quot; was not carried out</source>
        <comment>the command line&apos;s arguments</comment>
        <translation>„halvane %1“ wurde nicht ausgeführt</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Halvane is running, but the command line cannot reach it.</source>
        <translation>Halvane läuft, ist aber über die Befehlszeile nicht erreichbar.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Halvane is already running but does not answer.</source>
        <translation>Halvane läuft bereits, antwortet aber nicht.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Halvane is already running but does not answer: %1.</source>
        <comment>why, in words for developers</comment>
        <translation>Halvane läuft bereits, antwortet aber nicht: %1.</translation>
    </message>
    <message>
        <location filename="../src/app/command_line_help.cpp" line="+22"/>
        <source>Usage: halvane [--in DURATION | --at &quot;YYYY-MM-DD HH:MM[:SS]&quot; |
                --when-idle MINUTES --below PERCENT] [--action NAME]
       halvane --now NAME | --postpone DURATION | --status | --stop | --help |
               --version

Without options, Halvane starts in the notification area, or brings the running
Halvane&apos;s window to the front. With a trigger, the running Halvane starts it as the
tab&apos;s Start button does; when none runs, Halvane starts with the trigger armed.

</source>
        <extracomment>--help&apos;s opening, in columns for a terminal of 80 characters. The option names, the action names and the value names in capitals stay as they are.</extracomment>
        <translation>Aufruf: halvane [--in DURATION | --at &quot;YYYY-MM-DD HH:MM[:SS]&quot; |
                 --when-idle MINUTES --below PERCENT] [--action NAME]
        halvane --now NAME | --postpone DURATION | --status | --stop | --help |
                --version

Ohne Optionen startet Halvane im Infobereich oder holt das Fenster des laufenden
Halvane nach vorn. Mit einem Auslöser startet das laufende Halvane ihn wie die
Schaltfläche „Starten“ des Reiters; läuft keines, startet Halvane mit diesem
Auslöser.

</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Triggers:
  --in DURATION         count down DURATION, from 1 second to 23:59:59: 90 or 90s
                        (seconds), 45m, 1h30m, 1h30m15s or 01:30:00
  --at &quot;YYYY-MM-DD HH:MM[:SS]&quot;
                        run the action at this local date and time
  --when-idle MINUTES --below PERCENT
                        run the action once the CPU load has stayed at or below
                        PERCENT (1 to 100) for MINUTES minutes (1 to 100)
</source>
        <translation>Auslöser:
  --in DURATION         DURATION herunterzählen, 1 Sekunde bis 23:59:59: 90 oder
                        90s (Sekunden), 45m, 1h30m, 1h30m15s oder 01:30:00
  --at &quot;YYYY-MM-DD HH:MM[:SS]&quot;
                        die Aktion zu diesem lokalen Datum und dieser Uhrzeit
                        ausführen
  --when-idle MINUTES --below PERCENT
                        die Aktion ausführen, wenn die CPU-Last MINUTES Minuten
                        (1 bis 100) lang höchstens PERCENT (1 bis 100) betrug
</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>  --when-ends NAME|PID, --when-net-below KBPS, --when-disk-below MBPS,
  --when-away MIN, --below PERCENT (without --when-idle) [--for MIN]
                        run the action once every condition given holds: the
                        program (all its processes) or process has ended, the
                        network or the disks move less than KBPS KB/s or MBPS MB/s,
                        nobody touched keyboard or mouse for MIN minutes, the CPU
                        load is at or below PERCENT; the measured ones together
                        for --for minutes (1 to 999, 1 by default)
</source>
        <translation>  --when-ends NAME|PID, --when-net-below KBPS, --when-disk-below MBPS,
  --when-away MIN, --below PERCENT (ohne --when-idle) [--for MIN]
                        die Aktion ausführen, sobald jede angegebene Bedingung
                        erfüllt ist: das Programm (alle seine Prozesse) oder der
                        Prozess ist beendet, Netzwerk oder Datenträger
                        übertragen weniger als KBPS KB/s bzw. MBPS MB/s, niemand
                        hat Tastatur oder Maus MIN Minuten lang berührt, die
                        CPU-Last beträgt höchstens PERCENT; die gemessenen
                        Bedingungen gemeinsam --for Minuten lang
                        (1 bis 999, standardmäßig 1)
</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>  --action NAME         poweroff (the default), reboot, logoff, suspend, hibernate,
                        monitor-off or alarm-clock

</source>
        <translation>  --action NAME         poweroff (Standard), reboot, logoff, suspend, hibernate,
                        monitor-off oder alarm-clock

</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Commands:
  --now NAME            run the action NAME at once in the running Halvane, as its
                        tray menu does (what a desktop&apos;s keyboard shortcut runs);
                        nothing is done when no Halvane runs
  --status              print the running trigger, its action and the time left, as
                        &quot;countdown poweroff 00:12:31&quot;, or &quot;none&quot;
  --stop                stop every trigger, as the tabs&apos; Stop button does
  --postpone DURATION   move the running timers&apos; moment later by DURATION, from
                        1 second to 24 hours: 15m, 90s, 1h or 01:30:00
  -h, --help            print this help
  -v, --version         print the version

Exit status: 0 done, 1 the running Halvane refused the request or could not be
reached, 2 bad arguments.
</source>
        <translation>Befehle:
  --now NAME            die Aktion NAME sofort im laufenden Halvane ausführen,
                        wie sein Menü im Infobereich (das, was ein Tastenkürzel
                        des Desktops ausführt); läuft kein Halvane, geschieht
                        nichts
  --status              den laufenden Auslöser, seine Aktion und die Restzeit
                        ausgeben, etwa &quot;countdown poweroff 00:12:31&quot; oder &quot;none&quot;
  --stop                alle Auslöser stoppen, wie die Schaltfläche „Stoppen“
                        der Reiter
  --postpone DURATION   den Zeitpunkt der laufenden Timer um DURATION
                        verschieben, 1 Sekunde bis 24 Stunden: 15m, 90s, 1h oder
                        01:30:00
  -h, --help            diese Hilfe ausgeben
  -v, --version         die Version ausgeben

Rückgabewert: 0 erledigt, 1 das laufende Halvane hat die Anfrage abgelehnt oder
war nicht erreichbar, 2 ungültige Argumente.
</translation>
    </message>
</context>
<context>
    <name>Countdown</name>
    <message>
        <location filename="../src/engine/countdown_trigger.cpp" line="+11"/>
        <source>A countdown of 00:00:00 would act at once, without a warning.

Set a time of at least one second. To act at once, use the tray menu.</source>
        <translation>Ein Countdown von 00:00:00 würde sofort und ohne Warnung auslösen.

Stellen Sie mindestens eine Sekunde ein. Für eine sofortige Aktion verwenden Sie das Menü im Infobereich.</translation>
    </message>
</context>
<context>
    <name>Credits</name>
    <message>
        <location filename="../src/dialogs/credits_scroll.cpp" line="+20"/>
        <source>(c) Halvane developers</source>
        <translation>(c) Halvane-Entwickler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use at your own risk.</source>
        <translation>Benutzung auf eigene Gefahr.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Main programmer:</source>
        <translation>Hauptprogrammierer:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Halvane lead</source>
        <translation>Die Halvane-Projektleitung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Programmers:</source>
        <translation>Programmierer:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shell and windows</source>
        <translation>Oberfläche und Fenster</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power and hotkeys</source>
        <translation>Energie und Hotkeys</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Timers and settings</source>
        <translation>Timer und Einstellungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Main tester:</source>
        <translation>Haupttester:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The test lead</source>
        <translation>Die Testleitung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Testers:</source>
        <translation>Tester:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Desktop test crew</source>
        <translation>Desktop-Testteam</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Windows test crew</source>
        <translation>Windows-Testteam</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Accessibility crew</source>
        <translation>Barrierefreiheits-Team</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Special thanks:</source>
        <translation>Besonderer Dank:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Everyone who reports</source>
        <extracomment>The thanks run over three rows: &quot;Everyone who reports / bugs and asks for / new features.&quot;</extracomment>
        <translation>Allen, die Fehler melden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>bugs and asks for</source>
        <translation>und sich neue Funktionen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>new features.</source>
        <translation>wünschen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>DateTimer</name>
    <message>
        <location filename="../src/engine/date_trigger.cpp" line="+10"/>
        <source>The chosen date and time have already passed.</source>
        <translation>Das gewählte Datum mit Uhrzeit ist bereits vergangen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The chosen date and time do not exist in the local time zone (the clocks skip them).</source>
        <translation>Das gewählte Datum mit Uhrzeit gibt es in der lokalen Zeitzone nicht (die Uhr springt darüber).</translation>
    </message>
</context>
<context>
    <name>DesktopAutorun</name>
    <message>
        <location filename="../src/platform/linux/desktop_autorun.cpp" line="+115"/>
        <source>it is a link that leads round in a circle</source>
        <translation>er ist ein Link, der im Kreis führt</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+27"/>
        <source>it cannot be read (%1)</source>
        <translation>er kann nicht gelesen werden (%1)</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>it is not a regular file</source>
        <translation>er ist keine reguläre Datei</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+21"/>
        <source>it is larger than %1 KiB</source>
        <translation>er ist größer als %1 KiB</translation>
    </message>
    <message>
        <location line="+139"/>
        <source>The autostart entry %1 was left alone: %2. Halvane does not change it, so &quot;Automatically load when Windows starts.&quot; has no effect until that entry is removed.</source>
        <translation>Der Autostart-Eintrag %1 bleibt unverändert: %2. Halvane ändert ihn nicht, daher wirkt „Beim Anmelden automatisch starten.“ erst, wenn dieser Eintrag entfernt ist.</translation>
    </message>
</context>
<context>
    <name>FallbackHotkeys</name>
    <message>
        <location filename="../src/platform/linux/fallback_hotkeys.cpp" line="+65"/>
        <source>not assigned</source>
        <comment>global keys the desktop gave a shortcut: none</comment>
        <translation>nicht zugewiesen</translation>
    </message>
</context>
<context>
    <name>GnomeShortcutHotkeys</name>
    <message>
        <location filename="../src/platform/linux/gnome_shortcut_hotkeys.cpp" line="+120"/>
        <source>GNOME lets no program take global keys: the ticked rows are GNOME keyboard shortcuts named &quot;Halvane: ...&quot; while Halvane runs.</source>
        <translation>GNOME lässt keine Programme globale Tasten belegen: Die angehakten Zeilen sind GNOME-Tastenkürzel namens „Halvane: ...“, solange Halvane läuft.</translation>
    </message>
</context>
<context>
    <name>HotkeyBinding</name>
    <message>
        <location filename="../src/app/hotkey_binding.cpp" line="+67"/>
        <source>Desktop keys: %1</source>
        <comment>the keys the desktop gave a hotkey row</comment>
        <translation>Tasten des Desktops: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Not taken by this desktop</source>
        <translation>Vom Desktop nicht vergeben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In use by another program</source>
        <translation>Von anderem Programm belegt</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Hotkeys need an X11 session</source>
        <translation>Hotkeys nur mit X11-Sitzung</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Same keys as %1</source>
        <comment>another hotkey row: Same keys as Power off</comment>
        <translation>Gleiche Tasten wie %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Not applied yet</source>
        <comment>beside a hotkey field changed since the last Apply</comment>
        <translation>Noch nicht übernommen</translation>
    </message>
</context>
<context>
    <name>HotkeyRows</name>
    <message>
        <location filename="../src/actions/action_kind.h" line="-88"/>
        <source>Power off HotKey</source>
        <translation>Herunterfahren-Hotkey</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Rebot HotKey</source>
        <extracomment>The reboot&apos;s hotkey row; the English caption&apos;s spelling is not to be copied.</extracomment>
        <translation>Neustart-Hotkey</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Log off HotKey</source>
        <translation>Abmelden-Hotkey</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Suspend HotKey</source>
        <translation>Bereitschaft-Hotkey</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Hibernate HotKey</source>
        <translation>Ruhezustand-Hotkey</translation>
    </message>
    <message>
        <location filename="../src/actions/hotkey_rows.h" line="+59"/>
        <source>Open CDROM</source>
        <translation>CD-ROM öffnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open CD-ROM door</source>
        <translation>CD-ROM-Lade öffnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close CDROM</source>
        <translation>CD-ROM schließen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close CD-ROM door</source>
        <translation>CD-ROM-Lade schließen</translation>
    </message>
    <message>
        <location filename="../src/app/hotkey_binding.cpp" line="-13"/>
        <source> HotKey</source>
        <comment>the words the power rows&apos; captions end in, left out where another row names one: Same keys as Power off</comment>
        <translation>-Hotkey</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <location filename="../src/actions/hotkey_word.cpp" line="+18"/>
        <source>Backspace</source>
        <translation>Rücktaste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Caps Lock</source>
        <translation>Feststelltaste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Space</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Page Up</source>
        <translation>Bild auf</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Page Down</source>
        <translation>Bild ab</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Home</source>
        <translation>Pos1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Up</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Down</source>
        <translation>Runter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print Screen</source>
        <translation>Druck</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ins</source>
        <translation>Einfg</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Del</source>
        <translation>Entf</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Application</source>
        <translation>Menü</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Num *</source>
        <translation>Num *</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Num +</source>
        <translation>Num +</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Num -</source>
        <translation>Num -</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Num Del</source>
        <translation>Num Entf</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Num /</source>
        <translation>Num /</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Num Lock</source>
        <translation>Num</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scroll Lock</source>
        <translation>Rollen</translation>
    </message>
    <message>
        <location line="+109"/>
        <source>Num %1</source>
        <extracomment>a digit key of the number pad</extracomment>
        <translation>Num %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Key 0x%1</source>
        <extracomment>a key without a name, by its number</extracomment>
        <translation>Taste 0x%1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>None</source>
        <extracomment>a hotkey field without a combination</extracomment>
        <translation>Keine</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Ctrl</source>
        <translation>Strg</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shift</source>
        <translation>Umschalt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <location filename="../src/platform/linux/platform_factory.cpp" line="+126"/>
        <source>Super</source>
        <extracomment>the key with the system&apos;s logo, as a hotkey names it</extracomment>
        <translation>Super</translation>
    </message>
    <message>
        <location filename="../src/platform/windows/platform_factory.cpp" line="+93"/>
        <source>Win</source>
        <extracomment>the key with the system&apos;s logo, as a hotkey names it</extracomment>
        <translation>Win</translation>
    </message>
</context>
<context>
    <name>Moments</name>
    <message>
        <location filename="../src/widgets/shown_time.cpp" line="+82"/>
        <source>%1 %2</source>
        <comment>a moment not today: its date (%1), then its time (%2)</comment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>NoGlobalKeys</name>
    <message>
        <location filename="../src/platform/linux/no_global_keys.h" line="+20"/>
        <source>This desktop does not let programs take global keys.</source>
        <translation>Dieser Desktop lässt Programme keine globalen Tasten belegen.</translation>
    </message>
</context>
<context>
    <name>Notices</name>
    <message>
        <location filename="../src/platform/linux/freedesktop_notices.cpp" line="+59"/>
        <source>Open Halvane</source>
        <comment>the action of a click on a notice</comment>
        <translation>Halvane öffnen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Postpone 15 minutes</source>
        <comment>a button on a notice before an action</comment>
        <translation>15 Minuten verschieben</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <comment>a button on a notice: stop the timer</comment>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>OpenTarget</name>
    <message>
        <location filename="../src/dialogs/open_target.cpp" line="+68"/>
        <source>%1 could not be opened: no program to show it was found.</source>
        <comment>a web address, a help page&apos;s file or an e-mail address</comment>
        <translation>%1 konnte nicht geöffnet werden: Es wurde kein Programm gefunden, das es anzeigen kann.</translation>
    </message>
</context>
<context>
    <name>Plans</name>
    <message>
        <location filename="../src/actions/action_kind.h" line="-72"/>
        <source>a power off</source>
        <comment>an action in a sentence: a power off is planned</comment>
        <translation>das Herunterfahren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the power off</source>
        <comment>an action in a sentence: the power off planned</comment>
        <translation>das Herunterfahren</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>a reboot</source>
        <comment>an action in a sentence: a reboot is planned</comment>
        <translation>ein Neustart</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the reboot</source>
        <comment>an action in a sentence: the reboot planned</comment>
        <translation>der Neustart</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>a log off</source>
        <comment>an action in a sentence: a log off is planned</comment>
        <translation>eine Abmeldung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the log off</source>
        <comment>an action in a sentence: the log off planned</comment>
        <translation>die Abmeldung</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>a suspend</source>
        <comment>an action in a sentence: a suspend is planned</comment>
        <translation>ein Wechsel in die Bereitschaft</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the suspend</source>
        <comment>an action in a sentence: the suspend planned</comment>
        <translation>der Wechsel in die Bereitschaft</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>a hibernation</source>
        <comment>an action in a sentence: a hibernation is planned</comment>
        <translation>ein Wechsel in den Ruhezustand</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the hibernation</source>
        <comment>an action in a sentence: the hibernation planned</comment>
        <translation>der Wechsel in den Ruhezustand</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>the monitor power off</source>
        <comment>an action in a sentence: the monitor power off is planned</comment>
        <translation>das Ausschalten des Monitors</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the monitor power off</source>
        <comment>an action in a sentence: the monitor power off planned</comment>
        <translation>das Ausschalten des Monitors</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>an alarm</source>
        <comment>an action in a sentence: an alarm is planned</comment>
        <translation>ein Weckalarm</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the alarm</source>
        <comment>an action in a sentence: the alarm planned</comment>
        <translation>der Weckalarm</translation>
    </message>
    <message>
        <location filename="../src/app/armed_plans.cpp" line="+85"/>
        <source>Quit</source>
        <comment>the Exit question&apos;s button that quits</comment>
        <translation>Beenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keep running</source>
        <comment>the Exit question&apos;s button that changes nothing</comment>
        <translation>Weiterlaufen</translation>
    </message>
    <message>
        <location filename="../src/app/plan_texts.cpp" line="+65"/>
        <source>%1 is planned for %2.</source>
        <comment>the action (a power off), then the moment</comment>
        <translation>%1 ist für %2 geplant.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is planned when the work is done.</source>
        <comment>the action (a power off)</comment>
        <translation>%1 ist geplant, sobald die Arbeit erledigt ist.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is planned when the CPU stays idle.</source>
        <comment>the action (a power off)</comment>
        <translation>%1 ist geplant, sobald der Prozessor im Leerlauf bleibt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Quit and cancel it?</source>
        <translation>Beenden und abbrechen?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit and cancel them?</source>
        <translation>Beenden und alle abbrechen?</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 at %2</source>
        <comment>the tray icon&apos;s tooltip: Power off at 23:40</comment>
        <translation>%1 um %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 when the work is done</source>
        <comment>the tray icon&apos;s tooltip: Suspend when the work is done</comment>
        <translation>%1, wenn die Arbeit erledigt ist</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 when the CPU is idle</source>
        <comment>the tray icon&apos;s tooltip: Suspend when the CPU is idle</comment>
        <translation>%1 bei Leerlauf des Prozessors</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 planned for %2 did not happen: Halvane was ended.</source>
        <comment>the action (the power off), then the moment</comment>
        <translation>%1, geplant für %2, fand nicht statt: Halvane wurde beendet.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 planned for when the work is done did not happen: Halvane was ended.</source>
        <comment>the action (the power off)</comment>
        <translation>%1, geplant für das Ende der Arbeit, fand nicht statt: Halvane wurde beendet.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 planned for when the CPU stays idle did not happen: Halvane was ended.</source>
        <comment>the action (the power off)</comment>
        <translation>%1, geplant für den Leerlauf des Prozessors, fand nicht statt: Halvane wurde beendet.</translation>
    </message>
</context>
<context>
    <name>Postpone</name>
    <message>
        <location filename="../src/app/postpone.cpp" line="+12"/>
        <source>A postponement of 0 seconds moves nothing: give at least 1 second.</source>
        <translation>Ein Aufschub um 0 Sekunden verschiebt nichts: Geben Sie mindestens 1 Sekunde an.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A timer is postponed by at most 24 hours (%1 seconds) at once; %2 seconds is longer.</source>
        <translation>Ein Timer wird um höchstens 24 Stunden (%1 Sekunden) auf einmal verschoben; %2 Sekunden sind länger.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>No timer is counting towards a moment, so there is nothing to postpone (the CPU timer waits for an idle processor, not for a moment).</source>
        <translation>Kein Timer zählt auf einen Zeitpunkt hin, daher gibt es nichts zu verschieben (der CPU-Timer wartet auf einen untätigen Prozessor, nicht auf einen Zeitpunkt).</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>--postpone: %1 is not a duration; write for example 15m, 90s, 1h or 01:30:00.</source>
        <extracomment>%1 is what was typed after --postpone.</extracomment>
        <translation>--postpone: %1 ist keine Dauer; schreiben Sie zum Beispiel 15m, 90s, 1h oder 01:30:00.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--postpone: %1 has minutes or seconds over 59 after a larger unit; write for example 1h30m.</source>
        <translation>--postpone: %1 hat nach einer größeren Einheit Minuten oder Sekunden über 59; schreiben Sie zum Beispiel 1h30m.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>--postpone: %1 is longer than 24 hours, the most a timer is postponed by at once.</source>
        <translation>--postpone: %1 ist länger als 24 Stunden, der längste Aufschub für einen Timer auf einmal.</translation>
    </message>
</context>
<context>
    <name>PowerMessages</name>
    <message>
        <location filename="../src/actions/action_kind.h" line="-96"/>
        <source>power off this computer</source>
        <translation>diesen Computer herunterzufahren</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>restart this computer</source>
        <translation>diesen Computer neu zu starten</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>log you off</source>
        <translation>Sie abzumelden</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>suspend this computer</source>
        <translation>diesen Computer in Bereitschaft zu versetzen</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>hibernate this computer</source>
        <translation>diesen Computer in den Ruhezustand zu versetzen</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>power off the monitor</source>
        <translation>den Monitor auszuschalten</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>ring the alarm clock</source>
        <translation>den Wecker klingeln zu lassen</translation>
    </message>
    <message>
        <location filename="../src/actions/power_messages.cpp" line="+30"/>
        <source>this computer does not support it</source>
        <translation>dieser Computer unterstützt es nicht</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the system does not allow you to do it</source>
        <translation>das System erlaubt es Ihnen nicht</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is blocked by %1</source>
        <comment>the programs that block the action</comment>
        <translation>es wird von %1 blockiert</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the system&apos;s power service (systemd-logind) is not running</source>
        <translation>der Energiedienst des Systems (systemd-logind) läuft nicht</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the system&apos;s power service did not answer</source>
        <translation>der Energiedienst des Systems hat nicht geantwortet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the system cannot tell which login session to end</source>
        <translation>das System kann nicht feststellen, welche Sitzung beendet werden soll</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the system answered &quot;%1&quot;</source>
        <comment>the system&apos;s error message</comment>
        <translation>das System antwortete „%1“</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Choose another action.</source>
        <translation>Wählen Sie eine andere Aktion.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ask the administrator of this computer to allow it, or choose another action.</source>
        <translation>Bitten Sie den Administrator dieses Computers, es zu erlauben, oder wählen Sie eine andere Aktion.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Close that program or let it finish its work, then try again.</source>
        <translation>Schließen Sie dieses Programm oder lassen Sie es seine Arbeit beenden und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Use the desktop&apos;s own menu instead.</source>
        <translation>Verwenden Sie stattdessen das Menü des Desktops.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Try again in a moment.</source>
        <translation>Versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Log off from the desktop&apos;s own menu instead.</source>
        <translation>Melden Sie sich stattdessen über das Menü des Desktops ab.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Try again, or use the desktop&apos;s own menu instead.</source>
        <translation>Versuchen Sie es erneut oder verwenden Sie stattdessen das Menü des Desktops.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Halvane cannot %1: %2.</source>
        <comment>the action (power off this computer), then the reason</comment>
        <translation>Es ist Halvane nicht möglich, %1: %2.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Halvane could not %1: %2.</source>
        <comment>the action (log you off), then the reason</comment>
        <translation>Es ist Halvane nicht gelungen, %1: %2.</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <location filename="../src/app/ui_language.cpp" line="+20"/>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;LTR&quot; in a language written left to right, &quot;RTL&quot; in one written right to left (Arabic): Qt lays the windows out in that direction.</extracomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>Registry</name>
    <message>
        <location filename="../src/platform/linux/registry_file.cpp" line="+239"/>
        <source>the value %1\%2 cannot be stored</source>
        <comment>the key&apos;s path, then the value&apos;s name</comment>
        <translation>der Wert %1\%2 kann nicht gespeichert werden</translation>
    </message>
    <message>
        <location filename="../src/platform/linux/registry_text_format.cpp" line="+93"/>
        <source>line %1: %2</source>
        <comment>a line of the settings file, what is wrong with it</comment>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1, and 1 more line</source>
        <comment>the first unreadable line of the settings file</comment>
        <translation>%1 und 1 weitere Zeile</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%1, and %n more lines</source>
        <comment>the first unreadable line of the settings file</comment>
        <extracomment>Always two or more lines; %1 describes the first unreadable line.</extracomment>
        <translation>
            <numerusform>%1 und %n weitere Zeile</numerusform>
            <numerusform>%1 und %n weitere Zeilen</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/platform/registry_operations.h" line="+90"/>
        <source>the key cannot be created</source>
        <translation>der Schlüssel kann nicht angelegt werden</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the value cannot be written</source>
        <translation>der Wert kann nicht geschrieben werden</translation>
    </message>
    <message>
        <location filename="../src/settings/value_batch.cpp" line="+13"/>
        <source>the registry</source>
        <comment>where the settings are saved: The settings could not be saved in the registry: ...</comment>
        <translation>der Registrierung</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>an unknown error</source>
        <translation>ein unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>RegistryFile</name>
    <message>
        <location filename="../src/platform/linux/registry_file_cache.cpp" line="+83"/>
        <source>it cannot be read: %1</source>
        <comment>the system&apos;s error text</comment>
        <translation>sie kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>it is not a regular file</source>
        <translation>sie ist keine reguläre Datei</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The settings file %1 could not be read (%2), so Halvane started with the default settings. The file was kept as %3.</source>
        <translation>Die Einstellungsdatei %1 konnte nicht gelesen werden (%2), daher wurde Halvane mit den Standardeinstellungen gestartet. Die Datei wurde als %3 aufbewahrt.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>it has lines that cannot be read (%1) and no copy of it can be kept (%2)</source>
        <comment>the lines, then the system&apos;s error text</comment>
        <translation>sie enthält unlesbare Zeilen (%1), und es kann keine Kopie von ihr aufbewahrt werden (%2)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Some settings could not be read and were reset to their defaults (%1, %2). The original file was kept as %3.</source>
        <translation>Einige Einstellungen konnten nicht gelesen werden und wurden auf ihre Standardwerte zurückgesetzt (%1, %2). Die ursprüngliche Datei wurde als %3 aufbewahrt.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>it is damaged (%1) and cannot be moved aside (%2)</source>
        <comment>the damage, then the system&apos;s error text</comment>
        <translation>sie ist beschädigt (%1) und kann nicht beiseitegelegt werden (%2)</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>larger than %1 bytes</source>
        <comment>the settings file</comment>
        <translation>größer als %1 Byte</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>it has lines that cannot be read (%1) and cannot be locked (%2)</source>
        <comment>the lines, then the system&apos;s error text</comment>
        <translation>sie enthält unlesbare Zeilen (%1) und kann nicht gesperrt werden (%2)</translation>
    </message>
</context>
<context>
    <name>SaveFailureNotice</name>
    <message>
        <location filename="../src/settings/save_failure_notice.cpp" line="+34"/>
        <source>The settings could not be saved in %1: %2. Halvane goes on with the settings as they are now and tries again at the next save.</source>
        <comment>where (a file&apos;s path, the registry), then why</comment>
        <translation>Die Einstellungen konnten nicht in %1 gespeichert werden: %2. Halvane arbeitet mit den aktuellen Einstellungen weiter und versucht es beim nächsten Speichern erneut.</translation>
    </message>
</context>
<context>
    <name>ScriptClient</name>
    <message>
        <location filename="../src/platform/linux/dbus_script_client.cpp" line="+135"/>
        <source>Without a D-Bus session bus the command line cannot tell whether Halvane runs: %1.</source>
        <comment>why, in words for developers</comment>
        <translation>Ohne D-Bus-Sitzungsbus kann die Befehlszeile nicht feststellen, ob Halvane läuft: %1.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Halvane runs, but there is no D-Bus session bus here, and the command line reaches it only over the session bus.</source>
        <translation>Halvane läuft, aber hier gibt es keinen D-Bus-Sitzungsbus, und die Befehlszeile erreicht es nur über den Sitzungsbus.</translation>
    </message>
    <message numerus="yes">
        <location line="+50"/>
        <source>Halvane runs, but it has not come onto the D-Bus session bus within %n seconds, and the command line reaches it only over the session bus.</source>
        <translation>
            <numerusform>Halvane läuft, ist aber nicht innerhalb von %n Sekunde am D-Bus-Sitzungsbus erschienen, und die Befehlszeile erreicht es nur über den Sitzungsbus.</numerusform>
            <numerusform>Halvane läuft, ist aber nicht innerhalb von %n Sekunden am D-Bus-Sitzungsbus erschienen, und die Befehlszeile erreicht es nur über den Sitzungsbus.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The running Halvane does not offer the scripting interface %1.</source>
        <comment>a D-Bus interface&apos;s name</comment>
        <translation>Das laufende Halvane bietet die Skriptschnittstelle %1 nicht an.</translation>
    </message>
    <message numerus="yes">
        <location line="+11"/>
        <source>The running Halvane did not answer within %n seconds.</source>
        <translation>
            <numerusform>Das laufende Halvane hat nicht innerhalb von %n Sekunde geantwortet.</numerusform>
            <numerusform>Das laufende Halvane hat nicht innerhalb von %n Sekunden geantwortet.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/platform/windows/win_script_client.cpp" line="+58"/>
        <source>Halvane is running but does not take requests.</source>
        <translation>Halvane läuft, nimmt aber keine Anfragen an.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>No window for the answer could be made (error %1).</source>
        <comment>a system error code</comment>
        <translation>Es konnte kein Fenster für die Antwort erstellt werden (Fehler %1).</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Halvane is running but did not answer (error %1).</source>
        <comment>a system error code</comment>
        <translation>Halvane läuft, hat aber nicht geantwortet (Fehler %1).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Halvane is running but did not take the request.</source>
        <translation>Halvane läuft, hat die Anfrage aber nicht angenommen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Halvane&apos;s answer could not be read.</source>
        <translation>Die Antwort von Halvane konnte nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>ScriptCommands</name>
    <message>
        <location filename="../src/app/script_commands.cpp" line="+76"/>
        <source>A countdown of 0 seconds would act at once, without a warning: give at least 1 second, or run the action at once with RunNow (on the command line: --now ACTION).</source>
        <translation>Ein Countdown von 0 Sekunden würde sofort und ohne Warnung auslösen: Geben Sie mindestens 1 Sekunde an oder führen Sie die Aktion mit RunNow sofort aus (in der Befehlszeile: --now ACTION).</translation>
    </message>
    <message>
        <location line="+10"/>
        <source> and </source>
        <comment>before the last name of a list</comment>
        <translation> und </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>, </source>
        <comment>between two names of a list</comment>
        <translation>, </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unknown action %1: the actions are %2.</source>
        <comment>what was given, the list</comment>
        <translation>Unbekannte Aktion %1: Die Aktionen sind %2.</translation>
    </message>
    <message>
        <location line="+103"/>
        <source>A countdown runs for at most 23:59:59 (%1 seconds); %2 seconds is longer: use StartAt for a later moment.</source>
        <translation>Ein Countdown läuft höchstens 23:59:59 (%1 Sekunden); %2 Sekunden sind länger: Verwenden Sie StartAt für einen späteren Zeitpunkt.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The moment %1 seconds after 1970-01-01 00:00 UTC lies outside the dates Halvane can show (%2 to %3).</source>
        <translation>Der Zeitpunkt %1 Sekunden nach 1970-01-01 00:00 UTC liegt außerhalb der Daten, die Halvane anzeigen kann (%2 bis %3).</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+85"/>
        <source>The date and time %1 have already passed.</source>
        <translation>Datum und Uhrzeit %1 sind bereits vergangen.</translation>
    </message>
    <message>
        <location line="-82"/>
        <source>The date and time %1 are less than two seconds ahead: give a later moment.</source>
        <translation>Datum und Uhrzeit %1 liegen weniger als zwei Sekunden in der Zukunft: Geben Sie einen späteren Zeitpunkt an.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The date and time %1 lie too far ahead: the timer counts at most %2 seconds.</source>
        <translation>Datum und Uhrzeit %1 liegen zu weit in der Zukunft: Der Timer zählt höchstens %2 Sekunden.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The CPU timer waits %1 to %2 minutes; %3 is out of range.</source>
        <translation>Der CPU-Timer wartet %1 bis %2 Minuten; %3 liegt außerhalb dieses Bereichs.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The CPU load limit goes from %1 to %2 percent; %3 is out of range.</source>
        <translation>Die Grenze der CPU-Last reicht von %1 bis %2 Prozent; %3 liegt außerhalb dieses Bereichs.</translation>
    </message>
    <message>
        <location filename="../src/platform/windows/win_script_endpoint.cpp" line="+80"/>
        <source>The request could not be read.</source>
        <translation>Die Anfrage konnte nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>SessionInputIdleness</name>
    <message>
        <location filename="../src/platform/linux/session_input_idleness.cpp" line="+102"/>
        <source>Nobody at the keyboard cannot be told here: neither the X11 display nor the desktop (GNOME&apos;s idle monitor, the screen saver service) says when input came last.</source>
        <translation>Ob jemand an der Tastatur sitzt, lässt sich hier nicht feststellen: Weder die X11-Anzeige noch der Desktop (GNOMEs Leerlaufüberwachung, der Bildschirmschonerdienst) melden, wann die letzte Eingabe erfolgte.</translation>
    </message>
</context>
<context>
    <name>StatusBar</name>
    <message>
        <location filename="../src/schedulers/status_bar_updater.cpp" line="+123"/>
        <source>n/a</source>
        <comment>the CPU load panel when the load cannot be read</comment>
        <translation>n. v.</translation>
    </message>
</context>
<context>
    <name>SystemSchedule</name>
    <message>
        <location filename="../src/platform/linux/systemd_schedule.cpp" line="+153"/>
        <source>the system&apos;s login manager cannot be reached</source>
        <translation>die Anmeldeverwaltung des Systems ist nicht erreichbar</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>nothing was scheduled any more</source>
        <translation>es war nichts mehr geplant</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>you are not allowed to cancel it (it needs an administrator&apos;s password)</source>
        <translation>Sie dürfen es nicht abbrechen (dazu ist das Passwort eines Administrators nötig)</translation>
    </message>
</context>
<context>
    <name>TipOfDay</name>
    <message>
        <location filename="../src/dialogs/tip_of_day.cpp" line="+16"/>
        <source>If you precisely do not know, when it is necessary for you<byte value="xd"/>to execute shutdown, but the computer when performs work, strongly uses CPU then, use CPU timer. Action will be executed, if loading CPU will not exceed the level set by you in current of set time.</source>
        <extracomment>A hint of the tip of the day. The carriage return breaks the line; it may move or go.</extracomment>
        <translation>Wenn Sie nicht genau wissen, wann der Computer heruntergefahren werden soll, er bis dahin aber arbeitet und den Prozessor stark auslastet, verwenden Sie den CPU-Timer. Die Aktion wird ausgeführt, sobald die CPU-Last die von Ihnen eingestellte Grenze für die eingestellte Zeit nicht überschreitet.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>To avoid loss of not saved information it is necessary to use a shutdown mode «Hibernate». The all data will be saved and restored after Windows start.</source>
        <extracomment>A hint of the tip-of-the-day window.</extracomment>
        <translation>Um den Verlust ungespeicherter Daten zu vermeiden, verwenden Sie die Aktion „Ruhezustand“. Alle Daten werden gespeichert und beim nächsten Start wiederhergestellt.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>You can use Hot keys for fast performance of action.</source>
        <extracomment>A hint of the tip-of-the-day window.</extracomment>
        <translation>Mit Hotkeys führen Sie Aktionen schnell aus.</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <location filename="../src/actions/action_kind.h" line="-95"/>
        <source>&amp;Power off</source>
        <translation>&amp;Herunterfahren</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Reboot</source>
        <translation>&amp;Neu starten</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>&amp;Log off</source>
        <translation>&amp;Abmelden</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Suspend</source>
        <translation>&amp;Bereitschaft</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Hibernate</source>
        <translation>&amp;Ruhezustand</translation>
    </message>
    <message>
        <location filename="../src/app/tray_menu.h" line="+37"/>
        <source>R&amp;eference</source>
        <translation>Handbu&amp;ch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Tip of Day</source>
        <translation>&amp;Tipp des Tages</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Check updates</source>
        <translation>Nach &amp;Updates suchen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send e&amp;mail to support</source>
        <translation>&amp;E-Mail an den Support</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;About...</source>
        <translation>&amp;Über...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>St&amp;op timer</source>
        <translation>Timer &amp;stoppen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>E&amp;xit</source>
        <translation>Been&amp;den</translation>
    </message>
</context>
<context>
    <name>WhenDoneOptions</name>
    <message>
        <location filename="../src/app/when_done_options.cpp" line="+46"/>
        <source>--when-ends needs a program&apos;s name or a process id.</source>
        <translation>--when-ends benötigt den Namen eines Programms oder eine Prozess-ID.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>--%1: %2 is not a whole number.</source>
        <extracomment>%1 is an option such as --when-away, %2 what was given after it</extracomment>
        <translation>--%1: %2 ist keine ganze Zahl.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>--for: %1 is not a whole number of minutes.</source>
        <translation>--for: %1 ist keine ganze Zahl von Minuten.</translation>
    </message>
</context>
<context>
    <name>WhenDoneRequest</name>
    <message>
        <location filename="../src/platform/when_done_request.cpp" line="+45"/>
        <source>&quot;program&quot; must be a text, the program&apos;s name.</source>
        <translation>&quot;program&quot; muss ein Text sein, der Name des Programms.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Unknown condition &quot;%1&quot;: the conditions are program, pid, network_kbps, disk_mbps, away_minutes, cpu_percent and hold_minutes.</source>
        <extracomment>%1 is a key a script sent; the keys are not translated</extracomment>
        <translation>Unbekannte Bedingung &quot;%1&quot;: Die Bedingungen sind program, pid, network_kbps, disk_mbps, away_minutes, cpu_percent und hold_minutes.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&quot;%1&quot; must be a whole number.</source>
        <extracomment>%1 is a key a script sent</extracomment>
        <translation>&quot;%1&quot; muss eine ganze Zahl sein.</translation>
    </message>
</context>
<context>
    <name>WhenDoneScript</name>
    <message>
        <location filename="../src/app/when_done_script.cpp" line="+24"/>
        <source>%1 goes from %2 to %3; %4 is out of range.</source>
        <extracomment>%1 is a condition&apos;s key (not translated), %2 and %3 its bounds, %4 the value given</extracomment>
        <translation>%1 reicht von %2 bis %3; %4 liegt außerhalb dieses Bereichs.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Give program or pid, not both.</source>
        <translation>Geben Sie program oder pid an, nicht beide.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Give at least one condition: program, pid, network_kbps, disk_mbps, away_minutes or cpu_percent.</source>
        <translation>Geben Sie mindestens eine Bedingung an: program, pid, network_kbps, disk_mbps, away_minutes oder cpu_percent.</translation>
    </message>
</context>
<context>
    <name>WhenDoneTrigger</name>
    <message>
        <location filename="../src/engine/when_done_trigger.cpp" line="+70"/>
        <source>The network&apos;s traffic cannot be read on this system.</source>
        <translation>Der Netzwerkverkehr kann auf diesem System nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The disks&apos; traffic cannot be read on this system.</source>
        <translation>Der Datenträgerverkehr kann auf diesem System nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This system does not tell when the keyboard and mouse were last used.</source>
        <translation>Dieses System meldet nicht, wann Tastatur und Maus zuletzt benutzt wurden.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The processor load cannot be read on this system.</source>
        <translation>Die Prozessorlast kann auf diesem System nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+194"/>
        <source>process %1</source>
        <translation>Prozess %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 to end</source>
        <extracomment>what a &quot;when done&quot; trigger still waits for; %1 is a program or process</extracomment>
        <translation>Ende von %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the conditions to hold %1 min</source>
        <extracomment>what a &quot;when done&quot; trigger still waits for; %1 is a number of minutes</extracomment>
        <translation>Bedingungen %1 min lang erfüllt</translation>
    </message>
</context>
<context>
    <name>WindowsPower</name>
    <message>
        <location filename="../src/platform/windows_power.cpp" line="+17"/>
        <source>Exit Error</source>
        <comment>a power off or reboot could not be started</comment>
        <translation>Fehler beim Beenden</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 Failed</source>
        <comment>a message box&apos;s title: the system call that failed</comment>
        <translation>%1 fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>halvane::AboutWindow</name>
    <message>
        <location filename="../src/dialogs/about_window.cpp" line="+56"/>
        <source>About...</source>
        <translation>Über...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Support Email: for comments, bugs, or any questions </source>
        <extracomment>The link to the maker&apos;s contact page; the window grows to fit it.</extracomment>
        <translation>Support-E-Mail: für Anmerkungen, Fehler oder Fragen </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Halvane home page</source>
        <translation>Halvane-Website</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Credits</source>
        <translation>Mitwirkende</translation>
    </message>
</context>
<context>
    <name>halvane::AlarmWindow</name>
    <message>
        <location filename="../src/schedulers/alarm_window.cpp" line="+30"/>
        <source>Alarm clock</source>
        <comment>a picture of an alarm clock</comment>
        <translation>Wecker</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Halvane Alarm clock</source>
        <translation>Halvane-Wecker</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Turn off Alarm clock.</source>
        <translation>Wecker ausschalten.</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+5"/>
        <source>Turn off</source>
        <comment>stops the alarm</comment>
        <translation>Ausschalten</translation>
    </message>
</context>
<context>
    <name>halvane::BeforeActionBox</name>
    <message>
        <location filename="../src/app/before_action_box.cpp" line="+11"/>
        <source>Before the action</source>
        <extracomment>The title of a group on the Options page: what happens before a timer acts.</extracomment>
        <translation>Vor der Aktion</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Keep the computer awake</source>
        <extracomment>Checked: the computer does not go to sleep by itself while a timer is armed.</extracomment>
        <translation>Computer wach halten</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>While a timer that powers off, restarts, logs off, hibernates or rings the alarm is armed, the computer does not suspend by itself. You can still suspend it.</source>
        <translation>Solange ein Timer zum Herunterfahren, Neustarten, Abmelden, für den Ruhezustand oder den Wecker läuft, geht der Computer nicht von selbst in Bereitschaft. Sie können ihn weiterhin selbst in Bereitschaft versetzen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Notices, minutes ahead:</source>
        <extracomment>Followed by a field holding minutes before the action, such as &quot;10, 1&quot;.</extracomment>
        <translation>Hinweise, Minuten vorher:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Notices, minutes ahead</source>
        <extracomment>The accessible name of the field of minutes before the action at which notices show.</extracomment>
        <translation>Hinweise, Minuten vorher</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A desktop notice shows this many minutes before a timer acts, once for each number (for example 10, 1). Empty: no notices.</source>
        <translation>Ein Desktop-Hinweis erscheint so viele Minuten, bevor ein Timer auslöst, einmal für jede Zahl (zum Beispiel 10, 1). Leer: keine Hinweise.</translation>
    </message>
</context>
<context>
    <name>halvane::CountdownTab</name>
    <message>
        <location filename="../src/app/countdown_tab.cpp" line="+10"/>
        <source>CountDown Timer</source>
        <translation>Countdown-Timer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CountDown timer</source>
        <translation>Countdown-Timer</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Time</source>
        <comment>the duration to count down</comment>
        <translation>Zeit</translation>
    </message>
</context>
<context>
    <name>halvane::CpuTimerTab</name>
    <message>
        <location filename="../src/app/cpu_timer_tab.cpp" line="+11"/>
        <source>CPU Timer</source>
        <translation>CPU-Timer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CPU timer</source>
        <translation>CPU-Timer</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Time of minimal CPU using (minutes)</source>
        <translation>Dauer geringer CPU-Last (Minuten)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Maximal use of CPU (%)</source>
        <translation>Maximale CPU-Last (%)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The processor load cannot be read on this system: the CPU timer cannot fire.</source>
        <translation>Die Prozessorlast kann auf diesem System nicht gelesen werden: Der CPU-Timer kann nicht auslösen.</translation>
    </message>
</context>
<context>
    <name>halvane::DateTimerTab</name>
    <message>
        <location filename="../src/app/date_timer_tab.cpp" line="+12"/>
        <location line="+1"/>
        <source>Timer of system time</source>
        <translation>Timer nach Systemzeit</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Time</source>
        <comment>the time of day to act at</comment>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Date</source>
        <comment>the day to act on</comment>
        <translation>Datum</translation>
    </message>
</context>
<context>
    <name>halvane::HotkeyEdit</name>
    <message>
        <location filename="../src/widgets/hotkey_edit.cpp" line="+43"/>
        <source>Hold Ctrl, Alt or %1 with the key</source>
        <extracomment>beside a hotkey field given a key without a modifier; %1 is the logo key (Super, Win)</extracomment>
        <translation>Strg, Alt oder %1 mit der Taste halten</translation>
    </message>
</context>
<context>
    <name>halvane::MainStatusBar</name>
    <message>
        <location filename="../src/app/main_status_bar.cpp" line="+53"/>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>CPU Usage</source>
        <translation>CPU-Last</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>%1 in</source>
        <comment>the action a timer counts towards, before its time left: Power off in</comment>
        <translation>%1 in</translation>
    </message>
</context>
<context>
    <name>halvane::MainWindow</name>
    <message>
        <location filename="../src/app/main_window.cpp" line="+122"/>
        <source>Options</source>
        <comment>the tab of the program&apos;s settings</comment>
        <translation>Optionen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Halvane goes on running: this desktop has no notification area, so the window waits in the window list. Starting Halvane again also brings it back, as does a tray.</source>
        <translation>Halvane läuft weiter: Dieser Desktop hat keinen Infobereich, daher wartet das Fenster in der Fensterliste. Ein erneuter Start von Halvane holt es ebenfalls zurück, ebenso ein Infobereich.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <comment>forgets the changes since the last Apply</comment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Help</source>
        <comment>the menu</comment>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Reference</source>
        <comment>the help pages</comment>
        <translation>Ha&amp;ndbuch</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Send e-mail to support</source>
        <translation>&amp;E-Mail an den Support</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Check for updates</source>
        <translation>Nach &amp;Updates suchen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;About...</source>
        <translation>&amp;Über...</translation>
    </message>
</context>
<context>
    <name>halvane::NoticesAhead</name>
    <message>
        <location filename="../src/app/notices_ahead.cpp" line="+60"/>
        <source>Halvane will %1 at %2, in 1 minute.</source>
        <extracomment>A desktop notice a minute before a timer acts. %1: what is planned (&quot;power off this computer&quot;), %2: the time (with the date when it is not today).</extracomment>
        <translation>Halvane hat vor, um %2 (in 1 Minute) %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Halvane will %1 at %2, in %3 minutes.</source>
        <extracomment>A desktop notice before a timer acts. %1: what is planned (&quot;power off this computer&quot;), %2: the time (with the date when it is not today), %3: minutes from now (2 or more).</extracomment>
        <translation>Halvane hat vor, um %2 (in %3 Minuten) %1.</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Halvane</source>
        <extracomment>The title of a desktop notice before a timer acts.</extracomment>
        <translation>Halvane</translation>
    </message>
</context>
<context>
    <name>halvane::OptionsTab</name>
    <message>
        <location filename="../src/app/options_tab.cpp" line="+23"/>
        <source>Programm preferences </source>
        <translation>Programmeinstellungen </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Automatically load when Windows starts.</source>
        <extracomment>The program starts with the user&apos;s session, on any system.</extracomment>
        <translation>Beim Anmelden automatisch starten.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Always start in system tray only.</source>
        <translation>Immer nur im Infobereich starten.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Display the left time.</source>
        <extracomment>Shows the small window with the time left while a timer runs.</extracomment>
        <translation>Die verbleibende Zeit anzeigen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Force open programs to close.</source>
        <translation>Programme zwangsweise schließen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show warning window before action.</source>
        <translation>Vor der Aktion ein Warnfenster anzeigen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>HotKeys</source>
        <translation>Hotkeys</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>On Wayland the desktop places every window: the time-left window does not open at its stored place, and the warning and the alarm clock may open behind other windows.</source>
        <translation>Unter Wayland platziert der Desktop jedes Fenster: Das Restzeit-Fenster öffnet sich nicht an seiner gespeicherten Position, und die Warnung und der Wecker öffnen sich womöglich hinter anderen Fenstern.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Drive to open</source>
        <comment>the CD drive whose door a hotkey opens</comment>
        <translation>Zu öffnendes Laufwerk</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Drive to close</source>
        <comment>the CD drive whose door a hotkey closes</comment>
        <translation>Zu schließendes Laufwerk</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Help: Options</source>
        <comment>the tab&apos;s picture that opens its help page</comment>
        <translation>Hilfe: Optionen</translation>
    </message>
</context>
<context>
    <name>halvane::SideBar</name>
    <message>
        <location filename="../src/app/side_bar.cpp" line="+31"/>
        <source>arrow</source>
        <comment>the glyph beside a side bar section&apos;s header that shows whether it is open</comment>
        <translation>Pfeil</translation>
    </message>
    <message>
        <location line="+72"/>
        <source> Help</source>
        <comment>the side bar&apos;s section header</comment>
        <translation> Hilfe</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Help for this tab</source>
        <translation>Hilfe zu diesem Reiter</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Reference</source>
        <translation>Handbuch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About programm...</source>
        <translation>Über Halvane...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Check Updates</source>
        <extracomment>the link that opens the maker&apos;s home page</extracomment>
        <translation>Updates suchen</translation>
    </message>
    <message>
        <location line="+20"/>
        <source> Quick start, to sleep</source>
        <translation> Schlaf-Schnellstart</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>in 15 minuts</source>
        <extracomment>a quick-start preset: a countdown of this length (the English spelling is not to be copied)</extracomment>
        <translation>in 15 Minuten</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>in 30 minuts</source>
        <translation>in 30 Minuten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>in 1 hour</source>
        <translation>in 1 Stunde</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>in 2 hours</source>
        <translation>in 2 Stunden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>in 3 hours</source>
        <translation>in 3 Stunden</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>in 4 hours</source>
        <translation>in 4 Stunden</translation>
    </message>
</context>
<context>
    <name>halvane::StayAwake</name>
    <message>
        <location filename="../src/app/stay_awake.cpp" line="+44"/>
        <source>Halvane will %1 once the processor is idle</source>
        <extracomment>Why the computer is kept awake; %1: what is planned (&quot;power off this computer&quot;).</extracomment>
        <translation>Halvane hat vor, %1, sobald der Prozessor im Leerlauf ist</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Halvane will %1 at %2</source>
        <extracomment>Why the computer is kept awake; %1: what is planned (&quot;power off this computer&quot;), %2: the time, with the date when it is not today.</extracomment>
        <translation>Halvane hat vor, um %2 %1</translation>
    </message>
</context>
<context>
    <name>halvane::SystemScheduleView</name>
    <message>
        <location filename="../src/app/system_schedule_view.cpp" line="+34"/>
        <source>Cancel it</source>
        <extracomment>A button beside &quot;The system will power off at 22:00&quot; in the status bar.</extracomment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel the system&apos;s shutdown</source>
        <extracomment>The accessible name of the button that cancels the system&apos;s own scheduled shutdown.</extracomment>
        <translation>Geplantes Herunterfahren des Systems abbrechen</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The system will power off at %1</source>
        <extracomment>The system&apos;s own scheduled shutdown (`shutdown`); %1: the time.</extracomment>
        <translation>Das System fährt um %1 herunter</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The system will restart at %1</source>
        <extracomment>The system&apos;s own scheduled restart (`shutdown -r`); %1: the time.</extracomment>
        <translation>Das System startet um %1 neu</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The system will halt at %1</source>
        <extracomment>The system&apos;s own scheduled halt (`shutdown -H`); %1: the time.</extracomment>
        <translation>Das System hält um %1 an</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The system will shut down at %1</source>
        <extracomment>The system&apos;s own scheduled shutdown of another kind; %1: the time.</extracomment>
        <translation>Das System wird um %1 beendet</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>The system&apos;s scheduled shutdown was not cancelled: %1.</source>
        <extracomment>%1: why the system did not cancel its scheduled shutdown, in plain words.</extracomment>
        <translation>Das geplante Herunterfahren des Systems wurde nicht abgebrochen: %1.</translation>
    </message>
</context>
<context>
    <name>halvane::TimeLeftWindow</name>
    <message>
        <location filename="../src/schedulers/time_left_window.cpp" line="+33"/>
        <source>Time left</source>
        <translation>Restzeit</translation>
    </message>
</context>
<context>
    <name>halvane::TipWindow</name>
    <message>
        <location filename="../src/dialogs/tip_window.cpp" line="+40"/>
        <source>Tip of day</source>
        <translation>Tipp des Tages</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Did you now?</source>
        <comment>the tip&apos;s heading: did you know?</comment>
        <translation>Schon gewusst?</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Show tips at startup</source>
        <translation>Tipps beim Start anzeigen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Next Tip</source>
        <translation>Nächster Tipp</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Close</source>
        <comment>closes the window</comment>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>halvane::TrayPostpone</name>
    <message>
        <location filename="../src/app/tray_postpone.cpp" line="+14"/>
        <source>Postpone &amp;by 15 minutes</source>
        <extracomment>A line of the tray menu while a timer counts; the letter after &amp; picks it from the keyboard.</extracomment>
        <translation>Um 15 Minuten &amp;verschieben</translation>
    </message>
</context>
<context>
    <name>halvane::TriggerDoors</name>
    <message>
        <location filename="../src/app/trigger_doors.cpp" line="+156"/>
        <source>This system does not tell when the keyboard and mouse were last used.</source>
        <translation>Dieses System meldet nicht, wann Tastatur und Maus zuletzt benutzt wurden.</translation>
    </message>
</context>
<context>
    <name>halvane::TriggerTab</name>
    <message>
        <location filename="../src/app/trigger_tab.cpp" line="+16"/>
        <source>Actions</source>
        <translation>Aktionen</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Start</source>
        <comment>starts the tab&apos;s timer</comment>
        <translation>Starten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop</source>
        <comment>stops every timer</comment>
        <translation>Stoppen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Help</source>
        <comment>a button that opens the tab&apos;s help page</comment>
        <translation>Hilfe</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Help: %1</source>
        <comment>the picture that opens the help page of a tab, by its caption</comment>
        <translation>Hilfe: %1</translation>
    </message>
</context>
<context>
    <name>halvane::WarningWindow</name>
    <message>
        <location filename="../src/schedulers/warning_window.cpp" line="+50"/>
        <location line="+7"/>
        <source>Warning!</source>
        <translation>Warnung!</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Run now</source>
        <comment>runs the action at once</comment>
        <translation>Jetzt ausführen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stop action</source>
        <translation>Aktion abbrechen</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Action will be executed in 1 second</source>
        <translation>Die Aktion wird in 1 Sekunde ausgeführt</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Action will be executed in %n seconds</source>
        <comment>the seconds left; 1 has a sentence of its own</comment>
        <translation>
            <numerusform>Die Aktion wird in %n Sekunde ausgeführt</numerusform>
            <numerusform>Die Aktion wird in %n Sekunden ausgeführt</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>halvane::WhenDoneTab</name>
    <message>
        <location filename="../src/app/when_done_tab.cpp" line="+56"/>
        <source>When done</source>
        <extracomment>the tab of the triggers that wait for work to end (a program, downloads, the user)</extracomment>
        <translation>Wenn fertig</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Run the action when</source>
        <translation>Die Aktion ausführen, wenn</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A program ends:</source>
        <translation>Ein Programm endet:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a program&apos;s name or process id, or pick one</source>
        <translation>Name oder Prozess-ID eines Programms, oder eines auswählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Program</source>
        <translation>Programm</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Network below (KB/s):</source>
        <translation>Netzwerk unter (KB/s):</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Disks below (MB/s):</source>
        <translation>Datenträger unter (MB/s):</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No input for (min):</source>
        <translation>Keine Eingabe seit (min):</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>CPU at or below (%):</source>
        <translation>CPU-Last höchstens (%):</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Hold all for (min):</source>
        <translation>Alle erfüllt für (min):</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>...</source>
        <extracomment>a reading not taken yet (the first second of a rate), or not readable</extracomment>
        <translation>...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>It has ended.</source>
        <translation>Es ist beendet.</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n process(es) still running</source>
        <extracomment>how many processes of the program waited for still run</extracomment>
        <translation>
            <numerusform>%n Prozess läuft noch</numerusform>
            <numerusform>%n Prozesse laufen noch</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 KB/s</source>
        <translation>%1 KB/s</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 MB/s</source>
        <translation>%1 MB/s</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>idle %1</source>
        <translation>inaktiv: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>held %1</source>
        <extracomment>how long the measured conditions have held together, as 00:01:30</extracomment>
        <translation>erfüllt: %1</translation>
    </message>
</context>
<context>
    <name>halvane::platform::PortalHotkeys</name>
    <message>
        <location filename="../src/platform/linux/portal_hotkeys.cpp" line="+78"/>
        <source>not assigned</source>
        <comment>global keys the desktop gave a shortcut: none</comment>
        <translation>nicht zugewiesen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This desktop hands out global keys itself: it may ask you first, and it may give other keys than those chosen here. The keys it gave are shown beside each row.</source>
        <translation>Dieser Desktop vergibt globale Tasten selbst: Er fragt Sie womöglich zuerst und vergibt vielleicht andere Tasten als die hier gewählten. Die vergebenen Tasten stehen neben jeder Zeile.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Hotkey %1</source>
        <comment>a global key by its number</comment>
        <translation>Hotkey %1</translation>
    </message>
</context>
</TS>
