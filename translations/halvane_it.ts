<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>ActionButtons</name>
    <message>
        <location filename="../src/actions/action_kind.h" line="+69"/>
        <source>Power off</source>
        <translation>Spegni</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Restart</source>
        <translation>Riavvia</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Log off</source>
        <translation>Termina sessione</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Suspend</source>
        <translation>Sospendi</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Hibernate</source>
        <translation>Iberna</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Power off monitor</source>
        <translation>Spegni lo schermo</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Alarm clock</source>
        <translation>Sveglia</translation>
    </message>
</context>
<context>
    <name>ActionNames</name>
    <message>
        <location line="-96"/>
        <source>Power off</source>
        <translation>Spegnimento</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Reboot</source>
        <translation>Riavvio</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Log off</source>
        <translation>Fine sessione</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Suspend</source>
        <translation>Sospensione</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Hibernate</source>
        <translation>Ibernazione</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Power off monitor</source>
        <translation>Spegnimento schermo</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Alarm clock</source>
        <translation>Sveglia</translation>
    </message>
</context>
<context>
    <name>ArmRefusal</name>
    <message>
        <location filename="../src/engine/arming.cpp" line="+20"/>
        <source>Tick at least one condition to wait for.</source>
        <translation>Spunta almeno una condizione da attendere.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is not running: there is no end to wait for.</source>
        <extracomment>%1 is a program&apos;s name or process id</extracomment>
        <translation>%1 non è in esecuzione: non c&apos;è nessuna fine da attendere.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../src/app/command_line.cpp" line="+178"/>
        <source>Unknown option %1.</source>
        <translation>Opzione sconosciuta %1.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>--%1 is given more than once.</source>
        <translation>--%1 è indicato più di una volta.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 and %2 cannot be combined.</source>
        <translation>%1 e %2 non si possono combinare.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unexpected argument %1.</source>
        <translation>Argomento inatteso %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Quote the date and time of --at, as in --at %1.</source>
        <translation> Metti tra virgolette la data e l&apos;ora di --at, come in --at %1.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>--for goes with --when-ends, --when-net-below, --when-disk-below, --when-away or --below.</source>
        <translation>--for va con --when-ends, --when-net-below, --when-disk-below, --when-away o --below.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--action goes with --in, --at or --when-idle.</source>
        <translation>--action va con --in, --at o --when-idle.</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>--in: %1 is not a duration; write for example %2.</source>
        <translation>--in: %1 non è una durata; scrivi per esempio %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--in: %1 has minutes or seconds over 59 after a larger unit; write for example 2h39m.</source>
        <translation>--in: %1 ha minuti o secondi oltre 59 dopo un&apos;unità più grande; scrivi per esempio 2h39m.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--in: %1 is too long (at most %2; use --at).</source>
        <translation>--in: %1 è troppo lungo (al massimo %2; usa --at).</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>--at: %1 is not a date and time of the form &quot;YYYY-MM-DD HH:MM[:SS]&quot;.</source>
        <translation>--at: %1 non è una data e un&apos;ora nella forma &quot;AAAA-MM-GG HH:MM[:SS]&quot;.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--at: %1 is no date and time of the calendar.</source>
        <translation>--at: %1 non è una data e un&apos;ora del calendario.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--at: %1 does not exist in the local time zone (the clocks skip it).</source>
        <translation>--at: %1 non esiste nel fuso orario locale (l&apos;orologio la salta).</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>--at: %1 lies outside the dates Halvane can show (%2 to %3).</source>
        <translation>--at: %1 è fuori dalle date che Halvane può mostrare (da %2 a %3).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--at: %1 has already passed.</source>
        <translation>--at: %1 è già passato.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--at: %1 is less than two seconds ahead.</source>
        <translation>--at: %1 è a meno di due secondi da adesso.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--at: %1 lies too far ahead.</source>
        <translation>--at: %1 è troppo lontano nel futuro.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>--when-idle needs --below PERCENT.</source>
        <translation>--when-idle richiede --below PERCENT.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--when-idle: %1 is not a number of minutes from %2 to %3.</source>
        <translation>--when-idle: %1 non è un numero di minuti da %2 a %3.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>--below: %1 is not a percentage from %2 to %3.</source>
        <translation>--below: %1 non è una percentuale da %2 a %3.</translation>
    </message>
    <message>
        <location filename="../src/app/command_line_client.cpp" line="+24"/>
        <source>on this system the command line cannot reach a running Halvane.</source>
        <translation>su questo sistema la riga di comando non può raggiungere un Halvane in esecuzione.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Halvane is not running; there is nothing to postpone.</source>
        <translation>Halvane non è in esecuzione; non c&apos;è niente da posticipare.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Halvane is not running; %1 was not run.</source>
        <comment>the action&apos;s name, as --now gave it</comment>
        <translation>Halvane non è in esecuzione; %1 non è stato eseguito.</translation>
    </message>
    <message>
        <location filename="../src/app/main.cpp" line="+64"/>
        <source>Try &apos;halvane --help&apos; for more information.</source>
        <translation>Prova «halvane --help» per ulteriori informazioni.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>&quot;halvane %1&quot; was not carried out</source>
        <comment>the command line&apos;s arguments</comment>
        <translation>«halvane %1» non è stato eseguito</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Halvane is running, but the command line cannot reach it.</source>
        <translation>Halvane è in esecuzione, ma la riga di comando non riesce a raggiungerlo.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Halvane is already running but does not answer.</source>
        <translation>Halvane è già in esecuzione ma non risponde.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Halvane is already running but does not answer: %1.</source>
        <comment>why, in words for developers</comment>
        <translation>Halvane è già in esecuzione ma non risponde: %1.</translation>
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
        <translation>Uso: halvane [--in DURATION | --at &quot;YYYY-MM-DD HH:MM[:SS]&quot; |
              --when-idle MINUTES --below PERCENT] [--action NAME]
     halvane --now NAME | --postpone DURATION | --status | --stop | --help |
             --version

Senza opzioni, Halvane si avvia nell&apos;area di notifica, oppure porta in primo
piano la finestra dell&apos;Halvane già in esecuzione. Con un attivatore, l&apos;Halvane
in esecuzione lo avvia come fa il pulsante Avvia della scheda; se non ce n&apos;è
uno in esecuzione, Halvane si avvia con l&apos;attivatore armato.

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
        <translation>Attivatori:
  --in DURATION         conta alla rovescia DURATION, da 1 secondo a 23:59:59:
                        90 o 90s (secondi), 45m, 1h30m, 1h30m15s o 01:30:00
  --at &quot;YYYY-MM-DD HH:MM[:SS]&quot;
                        esegue l&apos;azione a questa data e ora locali
  --when-idle MINUTES --below PERCENT
                        esegue l&apos;azione quando il carico della CPU è rimasto a
                        PERCENT o meno (da 1 a 100) per MINUTES minuti
                        (da 1 a 100)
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
  --when-away MIN, --below PERCENT (senza --when-idle) [--for MIN]
                        esegue l&apos;azione quando tutte le condizioni indicate sono
                        soddisfatte: il programma (tutti i suoi processi) o il
                        processo è terminato, la rete o i dischi trasferiscono
                        meno di KBPS KB/s o MBPS MB/s, nessuno ha toccato
                        tastiera o mouse per MIN minuti, il carico della CPU è a
                        PERCENT o meno; quelle misurate, tutte insieme per --for
                        minuti (da 1 a 999, 1 se non indicato)
</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>  --action NAME         poweroff (the default), reboot, logoff, suspend, hibernate,
                        monitor-off or alarm-clock

</source>
        <translation>  --action NAME         poweroff (predefinita), reboot, logoff, suspend,
                        hibernate, monitor-off o alarm-clock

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
        <translation>Comandi:
  --now NAME            esegue subito l&apos;azione NAME nell&apos;Halvane in esecuzione,
                        come fa il suo menu nell&apos;area di notifica (ciò che
                        esegue una scorciatoia da tastiera del desktop); non fa
                        nulla se Halvane non è in esecuzione
  --status              stampa l&apos;attivatore in corso, la sua azione e il tempo
                        rimanente, come &quot;countdown poweroff 00:12:31&quot;, o &quot;none&quot;
  --stop                ferma tutti gli attivatori, come il pulsante Ferma delle
                        schede
  --postpone DURATION   posticipa di DURATION il momento dei timer in
                        esecuzione, da 1 secondo a 24 ore: 15m, 90s, 1h o
                        01:30:00
  -h, --help            stampa questo aiuto
  -v, --version         stampa la versione

Stato di uscita: 0 fatto, 1 l&apos;Halvane in esecuzione ha rifiutato la richiesta o
non è raggiungibile, 2 argomenti errati.
</translation>
    </message>
</context>
<context>
    <name>Countdown</name>
    <message>
        <location filename="../src/engine/countdown_trigger.cpp" line="+11"/>
        <source>A countdown of 00:00:00 would act at once, without a warning.

Set a time of at least one second. To act at once, use the tray menu.</source>
        <translation>Un conto alla rovescia di 00:00:00 agirebbe subito, senza avviso.

Imposta un tempo di almeno un secondo. Per agire subito, usa il menu dell&apos;area di notifica.</translation>
    </message>
</context>
<context>
    <name>Credits</name>
    <message>
        <location filename="../src/dialogs/credits_scroll.cpp" line="+20"/>
        <source>(c) Halvane developers</source>
        <translation>(c) Gli sviluppatori di Halvane</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use at your own risk.</source>
        <translation>Usalo a tuo rischio.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Main programmer:</source>
        <translation>Programmatore principale:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Halvane lead</source>
        <translation>Il responsabile di Halvane</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Programmers:</source>
        <translation>Programmatori:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shell and windows</source>
        <translation>Interfaccia e finestre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power and hotkeys</source>
        <translation>Alimentazione e scorciatoie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Timers and settings</source>
        <translation>Timer e impostazioni</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Main tester:</source>
        <translation>Collaudatore principale:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The test lead</source>
        <translation>Il responsabile dei test</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Testers:</source>
        <translation>Collaudatori:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Desktop test crew</source>
        <translation>Squadra test desktop</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Windows test crew</source>
        <translation>Squadra test Windows</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Accessibility crew</source>
        <translation>Squadra accessibilità</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Special thanks:</source>
        <translation>Ringraziamenti speciali:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Everyone who reports</source>
        <extracomment>The thanks run over three rows: &quot;Everyone who reports / bugs and asks for / new features.&quot;</extracomment>
        <translation>A tutti quelli che segnalano</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>bugs and asks for</source>
        <translation>errori e chiedono</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>new features.</source>
        <translation>nuove funzioni.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
</context>
<context>
    <name>DateTimer</name>
    <message>
        <location filename="../src/engine/date_trigger.cpp" line="+10"/>
        <source>The chosen date and time have already passed.</source>
        <translation>La data e l&apos;ora scelte sono già passate.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The chosen date and time do not exist in the local time zone (the clocks skip them).</source>
        <translation>La data e l&apos;ora scelte non esistono nel fuso orario locale (l&apos;orologio le salta).</translation>
    </message>
</context>
<context>
    <name>DesktopAutorun</name>
    <message>
        <location filename="../src/platform/linux/desktop_autorun.cpp" line="+115"/>
        <source>it is a link that leads round in a circle</source>
        <translation>è un collegamento che gira in tondo</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+27"/>
        <source>it cannot be read (%1)</source>
        <translation>non può essere letta (%1)</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>it is not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+21"/>
        <source>it is larger than %1 KiB</source>
        <translation>è più grande di %1 KiB</translation>
    </message>
    <message>
        <location line="+139"/>
        <source>The autostart entry %1 was left alone: %2. Halvane does not change it, so &quot;Automatically load when Windows starts.&quot; has no effect until that entry is removed.</source>
        <translation>La voce di avvio automatico %1 è stata lasciata com&apos;era: %2. Halvane non la modifica, quindi «Avvia automaticamente all&apos;accesso.» non ha effetto finché quella voce non viene rimossa.</translation>
    </message>
</context>
<context>
    <name>FallbackHotkeys</name>
    <message>
        <location filename="../src/platform/linux/fallback_hotkeys.cpp" line="+65"/>
        <source>not assigned</source>
        <comment>global keys the desktop gave a shortcut: none</comment>
        <translation>non assegnata</translation>
    </message>
</context>
<context>
    <name>GnomeShortcutHotkeys</name>
    <message>
        <location filename="../src/platform/linux/gnome_shortcut_hotkeys.cpp" line="+120"/>
        <source>GNOME lets no program take global keys: the ticked rows are GNOME keyboard shortcuts named &quot;Halvane: ...&quot; while Halvane runs.</source>
        <translation>GNOME non permette ai programmi di prendere tasti globali: le righe spuntate sono scorciatoie da tastiera di GNOME chiamate «Halvane: ...» finché Halvane è in esecuzione.</translation>
    </message>
</context>
<context>
    <name>HotkeyBinding</name>
    <message>
        <location filename="../src/app/hotkey_binding.cpp" line="+67"/>
        <source>Desktop keys: %1</source>
        <comment>the keys the desktop gave a hotkey row</comment>
        <translation>Tasti del desktop: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Not taken by this desktop</source>
        <translation>Non concessa da questo desktop</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In use by another program</source>
        <translation>In uso da un altro programma</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Hotkeys need an X11 session</source>
        <translation>Serve una sessione X11</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Same keys as %1</source>
        <comment>another hotkey row: Same keys as Power off</comment>
        <translation>Stessi tasti di %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Not applied yet</source>
        <comment>beside a hotkey field changed since the last Apply</comment>
        <translation>Non ancora applicata</translation>
    </message>
</context>
<context>
    <name>HotkeyRows</name>
    <message>
        <location filename="../src/actions/action_kind.h" line="-88"/>
        <source>Power off HotKey</source>
        <translation>Spegni (scorciatoia)</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Rebot HotKey</source>
        <extracomment>The reboot&apos;s hotkey row; the English caption&apos;s spelling is not to be copied.</extracomment>
        <translation>Riavvia (scorciatoia)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Log off HotKey</source>
        <translation>Termina sessione (scorciatoia)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Suspend HotKey</source>
        <translation>Sospendi (scorciatoia)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Hibernate HotKey</source>
        <translation>Iberna (scorciatoia)</translation>
    </message>
    <message>
        <location filename="../src/actions/hotkey_rows.h" line="+59"/>
        <source>Open CDROM</source>
        <translation>Apri il CD-ROM</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open CD-ROM door</source>
        <translation>Apri il cassetto del CD-ROM</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close CDROM</source>
        <translation>Chiudi il CD-ROM</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close CD-ROM door</source>
        <translation>Chiudi il cassetto del CD-ROM</translation>
    </message>
    <message>
        <location filename="../src/app/hotkey_binding.cpp" line="-13"/>
        <source> HotKey</source>
        <comment>the words the power rows&apos; captions end in, left out where another row names one: Same keys as Power off</comment>
        <translation> (scorciatoia)</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <location filename="../src/actions/hotkey_word.cpp" line="+18"/>
        <source>Backspace</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter</source>
        <translation>Invio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Caps Lock</source>
        <translation>Bloc Maiusc</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Space</source>
        <translation>Spazio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Page Up</source>
        <translation>Pag su</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Page Down</source>
        <translation>Pag giù</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>End</source>
        <translation>Fine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Up</source>
        <translation>Su</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right</source>
        <translation>Destra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Down</source>
        <translation>Giù</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print Screen</source>
        <translation>Stamp</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ins</source>
        <translation>Ins</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Del</source>
        <translation>Canc</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Application</source>
        <translation>Menu</translation>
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
        <translation>Num Canc</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Num /</source>
        <translation>Num /</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Num Lock</source>
        <translation>Bloc Num</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scroll Lock</source>
        <translation>Bloc Scorr</translation>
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
        <translation>Tasto 0x%1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>None</source>
        <extracomment>a hotkey field without a combination</extracomment>
        <translation>Nessuna</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shift</source>
        <translation>Maiusc</translation>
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
        <translation>Questo desktop non permette ai programmi di prendere tasti globali.</translation>
    </message>
</context>
<context>
    <name>Notices</name>
    <message>
        <location filename="../src/platform/linux/freedesktop_notices.cpp" line="+59"/>
        <source>Open Halvane</source>
        <comment>the action of a click on a notice</comment>
        <translation>Apri Halvane</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Postpone 15 minutes</source>
        <comment>a button on a notice before an action</comment>
        <translation>Posticipa di 15 minuti</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <comment>a button on a notice: stop the timer</comment>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>OpenTarget</name>
    <message>
        <location filename="../src/dialogs/open_target.cpp" line="+68"/>
        <source>%1 could not be opened: no program to show it was found.</source>
        <comment>a web address, a help page&apos;s file or an e-mail address</comment>
        <translation>Impossibile aprire %1: non è stato trovato alcun programma per mostrarlo.</translation>
    </message>
</context>
<context>
    <name>Plans</name>
    <message>
        <location filename="../src/actions/action_kind.h" line="-72"/>
        <source>a power off</source>
        <comment>an action in a sentence: a power off is planned</comment>
        <translation>uno spegnimento</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the power off</source>
        <comment>an action in a sentence: the power off planned</comment>
        <translation>lo spegnimento</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>a reboot</source>
        <comment>an action in a sentence: a reboot is planned</comment>
        <translation>un riavvio</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the reboot</source>
        <comment>an action in a sentence: the reboot planned</comment>
        <translation>il riavvio</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>a log off</source>
        <comment>an action in a sentence: a log off is planned</comment>
        <translation>una fine sessione</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the log off</source>
        <comment>an action in a sentence: the log off planned</comment>
        <translation>la fine sessione</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>a suspend</source>
        <comment>an action in a sentence: a suspend is planned</comment>
        <translation>una sospensione</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the suspend</source>
        <comment>an action in a sentence: the suspend planned</comment>
        <translation>la sospensione</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>a hibernation</source>
        <comment>an action in a sentence: a hibernation is planned</comment>
        <translation>un&apos;ibernazione</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the hibernation</source>
        <comment>an action in a sentence: the hibernation planned</comment>
        <translation>l&apos;ibernazione</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>the monitor power off</source>
        <comment>an action in a sentence: the monitor power off is planned</comment>
        <translation>lo spegnimento dello schermo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the monitor power off</source>
        <comment>an action in a sentence: the monitor power off planned</comment>
        <translation>lo spegnimento dello schermo</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>an alarm</source>
        <comment>an action in a sentence: an alarm is planned</comment>
        <translation>una sveglia</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the alarm</source>
        <comment>an action in a sentence: the alarm planned</comment>
        <translation>la sveglia</translation>
    </message>
    <message>
        <location filename="../src/app/armed_plans.cpp" line="+85"/>
        <source>Quit</source>
        <comment>the Exit question&apos;s button that quits</comment>
        <translation>Esci</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keep running</source>
        <comment>the Exit question&apos;s button that changes nothing</comment>
        <translation>Continua</translation>
    </message>
    <message>
        <location filename="../src/app/plan_texts.cpp" line="+65"/>
        <source>%1 is planned for %2.</source>
        <comment>the action (a power off), then the moment</comment>
        <translation>Per %2 è in programma %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is planned when the work is done.</source>
        <comment>the action (a power off)</comment>
        <translation>È in programma %1 quando il lavoro sarà finito.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is planned when the CPU stays idle.</source>
        <comment>the action (a power off)</comment>
        <translation>È in programma %1 quando la CPU resterà inattiva.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Quit and cancel it?</source>
        <translation>Uscire e annullare l&apos;azione?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit and cancel them?</source>
        <translation>Uscire e annullare le azioni?</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 at %2</source>
        <comment>the tray icon&apos;s tooltip: Power off at 23:40</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 when the work is done</source>
        <comment>the tray icon&apos;s tooltip: Suspend when the work is done</comment>
        <translation>%1 al termine del lavoro</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 when the CPU is idle</source>
        <comment>the tray icon&apos;s tooltip: Suspend when the CPU is idle</comment>
        <translation>%1 quando la CPU è inattiva</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 planned for %2 did not happen: Halvane was ended.</source>
        <comment>the action (the power off), then the moment</comment>
        <translation>%1 in programma per %2 non ha avuto luogo: Halvane è stato chiuso.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 planned for when the work is done did not happen: Halvane was ended.</source>
        <comment>the action (the power off)</comment>
        <translation>%1 in programma per la fine del lavoro non ha avuto luogo: Halvane è stato chiuso.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 planned for when the CPU stays idle did not happen: Halvane was ended.</source>
        <comment>the action (the power off)</comment>
        <translation>%1 in programma per quando la CPU fosse inattiva non ha avuto luogo: Halvane è stato chiuso.</translation>
    </message>
</context>
<context>
    <name>Postpone</name>
    <message>
        <location filename="../src/app/postpone.cpp" line="+12"/>
        <source>A postponement of 0 seconds moves nothing: give at least 1 second.</source>
        <translation>Posticipare di 0 secondi non sposta nulla: indica almeno 1 secondo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A timer is postponed by at most 24 hours (%1 seconds) at once; %2 seconds is longer.</source>
        <translation>Un timer si posticipa al massimo di 24 ore (%1 secondi) alla volta; %2 secondi sono di più.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>No timer is counting towards a moment, so there is nothing to postpone (the CPU timer waits for an idle processor, not for a moment).</source>
        <translation>Nessun timer conta verso un momento, quindi non c&apos;è niente da posticipare (il timer CPU attende un processore inattivo, non un momento).</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>--postpone: %1 is not a duration; write for example 15m, 90s, 1h or 01:30:00.</source>
        <extracomment>%1 is what was typed after --postpone.</extracomment>
        <translation>--postpone: %1 non è una durata; scrivi per esempio 15m, 90s, 1h o 01:30:00.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--postpone: %1 has minutes or seconds over 59 after a larger unit; write for example 1h30m.</source>
        <translation>--postpone: %1 ha minuti o secondi oltre 59 dopo un&apos;unità più grande; scrivi per esempio 1h30m.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>--postpone: %1 is longer than 24 hours, the most a timer is postponed by at once.</source>
        <translation>--postpone: %1 supera le 24 ore, il massimo di cui si posticipa un timer alla volta.</translation>
    </message>
</context>
<context>
    <name>PowerMessages</name>
    <message>
        <location filename="../src/actions/action_kind.h" line="-96"/>
        <source>power off this computer</source>
        <translation>spegnere questo computer</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>restart this computer</source>
        <translation>riavviare questo computer</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>log you off</source>
        <translation>terminare la sessione</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>suspend this computer</source>
        <translation>sospendere questo computer</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>hibernate this computer</source>
        <translation>ibernare questo computer</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>power off the monitor</source>
        <translation>spegnere lo schermo</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>ring the alarm clock</source>
        <translation>far suonare la sveglia</translation>
    </message>
    <message>
        <location filename="../src/actions/power_messages.cpp" line="+30"/>
        <source>this computer does not support it</source>
        <translation>questo computer non lo supporta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the system does not allow you to do it</source>
        <translation>il sistema non te lo permette</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is blocked by %1</source>
        <comment>the programs that block the action</comment>
        <translation>è bloccato da %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the system&apos;s power service (systemd-logind) is not running</source>
        <translation>il servizio di alimentazione del sistema (systemd-logind) non è in esecuzione</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the system&apos;s power service did not answer</source>
        <translation>il servizio di alimentazione del sistema non ha risposto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the system cannot tell which login session to end</source>
        <translation>il sistema non sa quale sessione terminare</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the system answered &quot;%1&quot;</source>
        <comment>the system&apos;s error message</comment>
        <translation>il sistema ha risposto «%1»</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Choose another action.</source>
        <translation>Scegli un&apos;altra azione.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ask the administrator of this computer to allow it, or choose another action.</source>
        <translation>Chiedi all&apos;amministratore di questo computer di consentirlo, oppure scegli un&apos;altra azione.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Close that program or let it finish its work, then try again.</source>
        <translation>Chiudi quel programma o lascia che finisca il suo lavoro, poi riprova.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Use the desktop&apos;s own menu instead.</source>
        <translation>Usa invece il menu del desktop.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Try again in a moment.</source>
        <translation>Riprova tra un momento.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Log off from the desktop&apos;s own menu instead.</source>
        <translation>Termina la sessione dal menu del desktop.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Try again, or use the desktop&apos;s own menu instead.</source>
        <translation>Riprova, oppure usa invece il menu del desktop.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Halvane cannot %1: %2.</source>
        <comment>the action (power off this computer), then the reason</comment>
        <translation>Halvane non può %1: %2.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Halvane could not %1: %2.</source>
        <comment>the action (log you off), then the reason</comment>
        <translation>Halvane non è riuscito a %1: %2.</translation>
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
        <translation>il valore %1\%2 non può essere salvato</translation>
    </message>
    <message>
        <location filename="../src/platform/linux/registry_text_format.cpp" line="+93"/>
        <source>line %1: %2</source>
        <comment>a line of the settings file, what is wrong with it</comment>
        <translation>riga %1: %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1, and 1 more line</source>
        <comment>the first unreadable line of the settings file</comment>
        <translation>%1 e 1 altra riga</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%1, and %n more lines</source>
        <comment>the first unreadable line of the settings file</comment>
        <extracomment>Always two or more lines; %1 describes the first unreadable line.</extracomment>
        <translation>
            <numerusform>%1 e %n altra riga</numerusform>
            <numerusform>%1 e altre %n righe</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/platform/registry_operations.h" line="+90"/>
        <source>the key cannot be created</source>
        <translation>la chiave non può essere creata</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the value cannot be written</source>
        <translation>il valore non può essere scritto</translation>
    </message>
    <message>
        <location filename="../src/settings/value_batch.cpp" line="+13"/>
        <source>the registry</source>
        <comment>where the settings are saved: The settings could not be saved in the registry: ...</comment>
        <translation>il registro</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>an unknown error</source>
        <translation>un errore sconosciuto</translation>
    </message>
</context>
<context>
    <name>RegistryFile</name>
    <message>
        <location filename="../src/platform/linux/registry_file_cache.cpp" line="+83"/>
        <source>it cannot be read: %1</source>
        <comment>the system&apos;s error text</comment>
        <translation>non può essere letto: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>it is not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The settings file %1 could not be read (%2), so Halvane started with the default settings. The file was kept as %3.</source>
        <translation>Il file delle impostazioni %1 non può essere letto (%2), quindi Halvane è partito con le impostazioni predefinite. Il file è stato conservato come %3.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>it has lines that cannot be read (%1) and no copy of it can be kept (%2)</source>
        <comment>the lines, then the system&apos;s error text</comment>
        <translation>ha righe illeggibili (%1) e non se ne può conservare una copia (%2)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Some settings could not be read and were reset to their defaults (%1, %2). The original file was kept as %3.</source>
        <translation>Alcune impostazioni non sono state lette e sono tornate ai valori predefiniti (%1, %2). Il file originale è stato conservato come %3.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>it is damaged (%1) and cannot be moved aside (%2)</source>
        <comment>the damage, then the system&apos;s error text</comment>
        <translation>è danneggiato (%1) e non può essere spostato da parte (%2)</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>larger than %1 bytes</source>
        <comment>the settings file</comment>
        <translation>più grande di %1 byte</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>it has lines that cannot be read (%1) and cannot be locked (%2)</source>
        <comment>the lines, then the system&apos;s error text</comment>
        <translation>ha righe illeggibili (%1) e non può essere bloccato (%2)</translation>
    </message>
</context>
<context>
    <name>SaveFailureNotice</name>
    <message>
        <location filename="../src/settings/save_failure_notice.cpp" line="+34"/>
        <source>The settings could not be saved in %1: %2. Halvane goes on with the settings as they are now and tries again at the next save.</source>
        <comment>where (a file&apos;s path, the registry), then why</comment>
        <translation>Non è stato possibile salvare le impostazioni in %1: %2. Halvane continua con le impostazioni attuali e riproverà al prossimo salvataggio.</translation>
    </message>
</context>
<context>
    <name>ScriptClient</name>
    <message>
        <location filename="../src/platform/linux/dbus_script_client.cpp" line="+135"/>
        <source>Without a D-Bus session bus the command line cannot tell whether Halvane runs: %1.</source>
        <comment>why, in words for developers</comment>
        <translation>Senza un bus di sessione D-Bus la riga di comando non può sapere se Halvane è in esecuzione: %1.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Halvane runs, but there is no D-Bus session bus here, and the command line reaches it only over the session bus.</source>
        <translation>Halvane è in esecuzione, ma qui non c&apos;è un bus di sessione D-Bus, e la riga di comando lo raggiunge solo tramite il bus di sessione.</translation>
    </message>
    <message numerus="yes">
        <location line="+50"/>
        <source>Halvane runs, but it has not come onto the D-Bus session bus within %n seconds, and the command line reaches it only over the session bus.</source>
        <translation>
            <numerusform>Halvane è in esecuzione, ma non è comparso sul bus di sessione D-Bus entro %n secondo, e la riga di comando lo raggiunge solo tramite il bus di sessione.</numerusform>
            <numerusform>Halvane è in esecuzione, ma non è comparso sul bus di sessione D-Bus entro %n secondi, e la riga di comando lo raggiunge solo tramite il bus di sessione.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The running Halvane does not offer the scripting interface %1.</source>
        <comment>a D-Bus interface&apos;s name</comment>
        <translation>L&apos;Halvane in esecuzione non offre l&apos;interfaccia di scripting %1.</translation>
    </message>
    <message numerus="yes">
        <location line="+11"/>
        <source>The running Halvane did not answer within %n seconds.</source>
        <translation>
            <numerusform>L&apos;Halvane in esecuzione non ha risposto entro %n secondo.</numerusform>
            <numerusform>L&apos;Halvane in esecuzione non ha risposto entro %n secondi.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/platform/windows/win_script_client.cpp" line="+58"/>
        <source>Halvane is running but does not take requests.</source>
        <translation>Halvane è in esecuzione ma non accetta richieste.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>No window for the answer could be made (error %1).</source>
        <comment>a system error code</comment>
        <translation>Impossibile creare una finestra per la risposta (errore %1).</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Halvane is running but did not answer (error %1).</source>
        <comment>a system error code</comment>
        <translation>Halvane è in esecuzione ma non ha risposto (errore %1).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Halvane is running but did not take the request.</source>
        <translation>Halvane è in esecuzione ma non ha accettato la richiesta.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Halvane&apos;s answer could not be read.</source>
        <translation>Impossibile leggere la risposta di Halvane.</translation>
    </message>
</context>
<context>
    <name>ScriptCommands</name>
    <message>
        <location filename="../src/app/script_commands.cpp" line="+76"/>
        <source>A countdown of 0 seconds would act at once, without a warning: give at least 1 second, or run the action at once with RunNow (on the command line: --now ACTION).</source>
        <translation>Un conto alla rovescia di 0 secondi agirebbe subito, senza avviso: indica almeno 1 secondo, oppure esegui subito l&apos;azione con RunNow (dalla riga di comando: --now ACTION).</translation>
    </message>
    <message>
        <location line="+10"/>
        <source> and </source>
        <comment>before the last name of a list</comment>
        <translation> e </translation>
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
        <translation>Azione sconosciuta %1: le azioni sono %2.</translation>
    </message>
    <message>
        <location line="+103"/>
        <source>A countdown runs for at most 23:59:59 (%1 seconds); %2 seconds is longer: use StartAt for a later moment.</source>
        <translation>Un conto alla rovescia dura al massimo 23:59:59 (%1 secondi); %2 secondi sono di più: usa StartAt per un momento successivo.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The moment %1 seconds after 1970-01-01 00:00 UTC lies outside the dates Halvane can show (%2 to %3).</source>
        <translation>Il momento a %1 secondi dal 1970-01-01 00:00 UTC è fuori dalle date che Halvane può mostrare (da %2 a %3).</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+85"/>
        <source>The date and time %1 have already passed.</source>
        <translation>La data e l&apos;ora %1 sono già passate.</translation>
    </message>
    <message>
        <location line="-82"/>
        <source>The date and time %1 are less than two seconds ahead: give a later moment.</source>
        <translation>La data e l&apos;ora %1 sono a meno di due secondi da adesso: indica un momento successivo.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The date and time %1 lie too far ahead: the timer counts at most %2 seconds.</source>
        <translation>La data e l&apos;ora %1 sono troppo lontane: il timer conta al massimo %2 secondi.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The CPU timer waits %1 to %2 minutes; %3 is out of range.</source>
        <translation>Il timer CPU attende da %1 a %2 minuti; %3 è fuori intervallo.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The CPU load limit goes from %1 to %2 percent; %3 is out of range.</source>
        <translation>Il limite di carico della CPU va dal %1 al %2 per cento; %3 è fuori intervallo.</translation>
    </message>
    <message>
        <location filename="../src/platform/windows/win_script_endpoint.cpp" line="+80"/>
        <source>The request could not be read.</source>
        <translation>Impossibile leggere la richiesta.</translation>
    </message>
</context>
<context>
    <name>SessionInputIdleness</name>
    <message>
        <location filename="../src/platform/linux/session_input_idleness.cpp" line="+102"/>
        <source>Nobody at the keyboard cannot be told here: neither the X11 display nor the desktop (GNOME&apos;s idle monitor, the screen saver service) says when input came last.</source>
        <translation>Qui non si può sapere se c&apos;è qualcuno alla tastiera: né il display X11 né il desktop (il monitor di inattività di GNOME, il servizio salvaschermo) indicano quando è arrivato l&apos;ultimo input.</translation>
    </message>
</context>
<context>
    <name>StatusBar</name>
    <message>
        <location filename="../src/schedulers/status_bar_updater.cpp" line="+123"/>
        <source>n/a</source>
        <comment>the CPU load panel when the load cannot be read</comment>
        <translation>n/d</translation>
    </message>
</context>
<context>
    <name>SystemSchedule</name>
    <message>
        <location filename="../src/platform/linux/systemd_schedule.cpp" line="+153"/>
        <source>the system&apos;s login manager cannot be reached</source>
        <translation>il gestore degli accessi del sistema non è raggiungibile</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>nothing was scheduled any more</source>
        <translation>non era più programmato nulla</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>you are not allowed to cancel it (it needs an administrator&apos;s password)</source>
        <translation>non hai il permesso di annullarlo (serve la password di un amministratore)</translation>
    </message>
</context>
<context>
    <name>TipOfDay</name>
    <message>
        <location filename="../src/dialogs/tip_of_day.cpp" line="+16"/>
        <source>If you precisely do not know, when it is necessary for you<byte value="xd"/>to execute shutdown, but the computer when performs work, strongly uses CPU then, use CPU timer. Action will be executed, if loading CPU will not exceed the level set by you in current of set time.</source>
        <extracomment>A hint of the tip of the day. The carriage return breaks the line; it may move or go.</extracomment>
        <translation>Se non sai con precisione quando bisognerà spegnere il computer, ma finché lavora usa molto la CPU, usa il timer CPU. L&apos;azione verrà eseguita se il carico della CPU non supera il livello da te impostato per il tempo indicato.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>To avoid loss of not saved information it is necessary to use a shutdown mode «Hibernate». The all data will be saved and restored after Windows start.</source>
        <extracomment>A hint of the tip-of-the-day window.</extracomment>
        <translation>Per non perdere dati non salvati, usa la modalità di spegnimento «Iberna». Tutti i dati verranno salvati e ripristinati al successivo avvio.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>You can use Hot keys for fast performance of action.</source>
        <extracomment>A hint of the tip-of-the-day window.</extracomment>
        <translation>Puoi usare le scorciatoie da tastiera per eseguire velocemente un&apos;azione.</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <location filename="../src/actions/action_kind.h" line="-95"/>
        <source>&amp;Power off</source>
        <translation>&amp;Spegni</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Reboot</source>
        <translation>&amp;Riavvia</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>&amp;Log off</source>
        <translation>&amp;Termina sessione</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Suspend</source>
        <translation>S&amp;ospendi</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Hibernate</source>
        <translation>&amp;Iberna</translation>
    </message>
    <message>
        <location filename="../src/app/tray_menu.h" line="+37"/>
        <source>R&amp;eference</source>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Tip of Day</source>
        <translation>&amp;Consiglio del giorno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Check updates</source>
        <translation>Cerca &amp;aggiornamenti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send e&amp;mail to support</source>
        <translation>Scrivi al su&amp;pporto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;About...</source>
        <translation>I&amp;nformazioni...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>St&amp;op timer</source>
        <translation>&amp;Ferma il timer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
</context>
<context>
    <name>WhenDoneOptions</name>
    <message>
        <location filename="../src/app/when_done_options.cpp" line="+46"/>
        <source>--when-ends needs a program&apos;s name or a process id.</source>
        <translation>--when-ends richiede il nome di un programma o un ID di processo.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>--%1: %2 is not a whole number.</source>
        <extracomment>%1 is an option such as --when-away, %2 what was given after it</extracomment>
        <translation>--%1: %2 non è un numero intero.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>--for: %1 is not a whole number of minutes.</source>
        <translation>--for: %1 non è un numero intero di minuti.</translation>
    </message>
</context>
<context>
    <name>WhenDoneRequest</name>
    <message>
        <location filename="../src/platform/when_done_request.cpp" line="+45"/>
        <source>&quot;program&quot; must be a text, the program&apos;s name.</source>
        <translation>&quot;program&quot; deve essere un testo, il nome del programma.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Unknown condition &quot;%1&quot;: the conditions are program, pid, network_kbps, disk_mbps, away_minutes, cpu_percent and hold_minutes.</source>
        <extracomment>%1 is a key a script sent; the keys are not translated</extracomment>
        <translation>Condizione sconosciuta &quot;%1&quot;: le condizioni sono program, pid, network_kbps, disk_mbps, away_minutes, cpu_percent e hold_minutes.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&quot;%1&quot; must be a whole number.</source>
        <extracomment>%1 is a key a script sent</extracomment>
        <translation>&quot;%1&quot; deve essere un numero intero.</translation>
    </message>
</context>
<context>
    <name>WhenDoneScript</name>
    <message>
        <location filename="../src/app/when_done_script.cpp" line="+24"/>
        <source>%1 goes from %2 to %3; %4 is out of range.</source>
        <extracomment>%1 is a condition&apos;s key (not translated), %2 and %3 its bounds, %4 the value given</extracomment>
        <translation>%1 va da %2 a %3; %4 è fuori intervallo.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Give program or pid, not both.</source>
        <translation>Indica program o pid, non entrambi.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Give at least one condition: program, pid, network_kbps, disk_mbps, away_minutes or cpu_percent.</source>
        <translation>Indica almeno una condizione: program, pid, network_kbps, disk_mbps, away_minutes o cpu_percent.</translation>
    </message>
</context>
<context>
    <name>WhenDoneTrigger</name>
    <message>
        <location filename="../src/engine/when_done_trigger.cpp" line="+70"/>
        <source>The network&apos;s traffic cannot be read on this system.</source>
        <translation>Su questo sistema il traffico di rete non può essere letto.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The disks&apos; traffic cannot be read on this system.</source>
        <translation>Su questo sistema il traffico dei dischi non può essere letto.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This system does not tell when the keyboard and mouse were last used.</source>
        <translation>Questo sistema non indica quando tastiera e mouse sono stati usati l&apos;ultima volta.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The processor load cannot be read on this system.</source>
        <translation>Su questo sistema il carico del processore non può essere letto.</translation>
    </message>
    <message>
        <location line="+194"/>
        <source>process %1</source>
        <translation>processo %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 to end</source>
        <extracomment>what a &quot;when done&quot; trigger still waits for; %1 is a program or process</extracomment>
        <translation>fine di %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the conditions to hold %1 min</source>
        <extracomment>what a &quot;when done&quot; trigger still waits for; %1 is a number of minutes</extracomment>
        <translation>condizioni soddisfatte per %1 min</translation>
    </message>
</context>
<context>
    <name>WindowsPower</name>
    <message>
        <location filename="../src/platform/windows_power.cpp" line="+17"/>
        <source>Exit Error</source>
        <comment>a power off or reboot could not be started</comment>
        <translation>Errore di spegnimento</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 Failed</source>
        <comment>a message box&apos;s title: the system call that failed</comment>
        <translation>%1 non riuscita</translation>
    </message>
</context>
<context>
    <name>halvane::AboutWindow</name>
    <message>
        <location filename="../src/dialogs/about_window.cpp" line="+56"/>
        <source>About...</source>
        <translation>Informazioni...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Support Email: for comments, bugs, or any questions </source>
        <extracomment>The link to the maker&apos;s contact page; the window grows to fit it.</extracomment>
        <translation>E-mail di supporto: per commenti, errori o qualsiasi domanda </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Halvane home page</source>
        <translation>Sito web di Halvane</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Credits</source>
        <translation>Riconoscimenti</translation>
    </message>
</context>
<context>
    <name>halvane::AlarmWindow</name>
    <message>
        <location filename="../src/schedulers/alarm_window.cpp" line="+30"/>
        <source>Alarm clock</source>
        <comment>a picture of an alarm clock</comment>
        <translation>Sveglia</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Halvane Alarm clock</source>
        <translation>Sveglia di Halvane</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Turn off Alarm clock.</source>
        <translation>Spegni la sveglia.</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+5"/>
        <source>Turn off</source>
        <comment>stops the alarm</comment>
        <translation>Spegni</translation>
    </message>
</context>
<context>
    <name>halvane::BeforeActionBox</name>
    <message>
        <location filename="../src/app/before_action_box.cpp" line="+11"/>
        <source>Before the action</source>
        <extracomment>The title of a group on the Options page: what happens before a timer acts.</extracomment>
        <translation>Prima dell&apos;azione</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Keep the computer awake</source>
        <extracomment>Checked: the computer does not go to sleep by itself while a timer is armed.</extracomment>
        <translation>Mantieni il computer attivo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>While a timer that powers off, restarts, logs off, hibernates or rings the alarm is armed, the computer does not suspend by itself. You can still suspend it.</source>
        <translation>Finché è armato un timer che spegne, riavvia, termina la sessione, iberna o fa suonare la sveglia, il computer non va in sospensione da solo. Puoi comunque sospenderlo tu.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Notices, minutes ahead:</source>
        <extracomment>Followed by a field holding minutes before the action, such as &quot;10, 1&quot;.</extracomment>
        <translation>Notifiche, minuti prima:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Notices, minutes ahead</source>
        <extracomment>The accessible name of the field of minutes before the action at which notices show.</extracomment>
        <translation>Notifiche, minuti prima</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A desktop notice shows this many minutes before a timer acts, once for each number (for example 10, 1). Empty: no notices.</source>
        <translation>Una notifica del desktop appare questo numero di minuti prima che un timer agisca, una volta per ogni numero (per esempio 10, 1). Vuoto: nessuna notifica.</translation>
    </message>
</context>
<context>
    <name>halvane::CountdownTab</name>
    <message>
        <location filename="../src/app/countdown_tab.cpp" line="+10"/>
        <source>CountDown Timer</source>
        <translation>Conto alla rovescia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CountDown timer</source>
        <translation>Conto alla rovescia</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Time</source>
        <comment>the duration to count down</comment>
        <translation>Tempo</translation>
    </message>
</context>
<context>
    <name>halvane::CpuTimerTab</name>
    <message>
        <location filename="../src/app/cpu_timer_tab.cpp" line="+11"/>
        <source>CPU Timer</source>
        <translation>Timer CPU</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CPU timer</source>
        <translation>Timer CPU</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Time of minimal CPU using (minutes)</source>
        <translation>Durata del basso uso della CPU (minuti)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Maximal use of CPU (%)</source>
        <translation>Uso massimo della CPU (%)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The processor load cannot be read on this system: the CPU timer cannot fire.</source>
        <translation>Su questo sistema il carico del processore non può essere letto: il timer CPU non può scattare.</translation>
    </message>
</context>
<context>
    <name>halvane::DateTimerTab</name>
    <message>
        <location filename="../src/app/date_timer_tab.cpp" line="+12"/>
        <location line="+1"/>
        <source>Timer of system time</source>
        <translation>Data e ora</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Time</source>
        <comment>the time of day to act at</comment>
        <translation>Ora</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Date</source>
        <comment>the day to act on</comment>
        <translation>Data</translation>
    </message>
</context>
<context>
    <name>halvane::HotkeyEdit</name>
    <message>
        <location filename="../src/widgets/hotkey_edit.cpp" line="+43"/>
        <source>Hold Ctrl, Alt or %1 with the key</source>
        <extracomment>beside a hotkey field given a key without a modifier; %1 is the logo key (Super, Win)</extracomment>
        <translation>Tieni premuto Ctrl, Alt o %1 con il tasto</translation>
    </message>
</context>
<context>
    <name>halvane::MainStatusBar</name>
    <message>
        <location filename="../src/app/main_status_bar.cpp" line="+53"/>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>CPU Usage</source>
        <translation>Uso CPU</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>%1 in</source>
        <comment>the action a timer counts towards, before its time left: Power off in</comment>
        <translation>%1 tra</translation>
    </message>
</context>
<context>
    <name>halvane::MainWindow</name>
    <message>
        <location filename="../src/app/main_window.cpp" line="+122"/>
        <source>Options</source>
        <comment>the tab of the program&apos;s settings</comment>
        <translation>Opzioni</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Halvane goes on running: this desktop has no notification area, so the window waits in the window list. Starting Halvane again also brings it back, as does a tray.</source>
        <translation>Halvane resta in esecuzione: questo desktop non ha un&apos;area di notifica, quindi la finestra attende nell&apos;elenco delle finestre. Anche avviare di nuovo Halvane la riporta in primo piano, come un&apos;area di notifica.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <comment>forgets the changes since the last Apply</comment>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Help</source>
        <comment>the menu</comment>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Reference</source>
        <comment>the help pages</comment>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Send e-mail to support</source>
        <translation>&amp;Scrivi al supporto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Check for updates</source>
        <translation>&amp;Cerca aggiornamenti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;About...</source>
        <translation>&amp;Informazioni...</translation>
    </message>
</context>
<context>
    <name>halvane::NoticesAhead</name>
    <message>
        <location filename="../src/app/notices_ahead.cpp" line="+60"/>
        <source>Halvane will %1 at %2, in 1 minute.</source>
        <extracomment>A desktop notice a minute before a timer acts. %1: what is planned (&quot;power off this computer&quot;), %2: the time (with the date when it is not today).</extracomment>
        <translation>Halvane sta per %1 alle %2, tra 1 minuto.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Halvane will %1 at %2, in %3 minutes.</source>
        <extracomment>A desktop notice before a timer acts. %1: what is planned (&quot;power off this computer&quot;), %2: the time (with the date when it is not today), %3: minutes from now (2 or more).</extracomment>
        <translation>Halvane sta per %1 alle %2, tra %3 minuti.</translation>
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
        <translation>Preferenze del programma </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Automatically load when Windows starts.</source>
        <extracomment>The program starts with the user&apos;s session, on any system.</extracomment>
        <translation>Avvia automaticamente all&apos;accesso.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Always start in system tray only.</source>
        <translation>Avvia sempre solo nell&apos;area di notifica.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Display the left time.</source>
        <extracomment>Shows the small window with the time left while a timer runs.</extracomment>
        <translation>Mostra il tempo rimanente.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Force open programs to close.</source>
        <translation>Forza la chiusura dei programmi aperti.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show warning window before action.</source>
        <translation>Mostra un avviso prima dell&apos;azione.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>HotKeys</source>
        <translation>Scorciatoie da tastiera</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>On Wayland the desktop places every window: the time-left window does not open at its stored place, and the warning and the alarm clock may open behind other windows.</source>
        <translation>Su Wayland il desktop decide dove aprire ogni finestra: la finestra del tempo rimanente non si apre nella posizione salvata, e l&apos;avviso e la sveglia possono aprirsi dietro altre finestre.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Drive to open</source>
        <comment>the CD drive whose door a hotkey opens</comment>
        <translation>Unità da aprire</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Drive to close</source>
        <comment>the CD drive whose door a hotkey closes</comment>
        <translation>Unità da chiudere</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Help: Options</source>
        <comment>the tab&apos;s picture that opens its help page</comment>
        <translation>Aiuto: Opzioni</translation>
    </message>
</context>
<context>
    <name>halvane::SideBar</name>
    <message>
        <location filename="../src/app/side_bar.cpp" line="+31"/>
        <source>arrow</source>
        <comment>the glyph beside a side bar section&apos;s header that shows whether it is open</comment>
        <translation>freccia</translation>
    </message>
    <message>
        <location line="+72"/>
        <source> Help</source>
        <comment>the side bar&apos;s section header</comment>
        <translation> Aiuto</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Help for this tab</source>
        <translation>Aiuto per questa scheda</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Reference</source>
        <translation>Guida</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About programm...</source>
        <translation>Informazioni...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Support</source>
        <translation>Supporto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Check Updates</source>
        <extracomment>the link that opens the maker&apos;s home page</extracomment>
        <translation>Aggiornamenti</translation>
    </message>
    <message>
        <location line="+20"/>
        <source> Quick start, to sleep</source>
        <translation> Ora di dormire</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>in 15 minuts</source>
        <extracomment>a quick-start preset: a countdown of this length (the English spelling is not to be copied)</extracomment>
        <translation>tra 15 minuti</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>in 30 minuts</source>
        <translation>tra 30 minuti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>in 1 hour</source>
        <translation>tra 1 ora</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>in 2 hours</source>
        <translation>tra 2 ore</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>in 3 hours</source>
        <translation>tra 3 ore</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>in 4 hours</source>
        <translation>tra 4 ore</translation>
    </message>
</context>
<context>
    <name>halvane::StayAwake</name>
    <message>
        <location filename="../src/app/stay_awake.cpp" line="+44"/>
        <source>Halvane will %1 once the processor is idle</source>
        <extracomment>Why the computer is kept awake; %1: what is planned (&quot;power off this computer&quot;).</extracomment>
        <translation>Halvane deve %1 quando il processore sarà inattivo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Halvane will %1 at %2</source>
        <extracomment>Why the computer is kept awake; %1: what is planned (&quot;power off this computer&quot;), %2: the time, with the date when it is not today.</extracomment>
        <translation>Halvane deve %1 alle %2</translation>
    </message>
</context>
<context>
    <name>halvane::SystemScheduleView</name>
    <message>
        <location filename="../src/app/system_schedule_view.cpp" line="+34"/>
        <source>Cancel it</source>
        <extracomment>A button beside &quot;The system will power off at 22:00&quot; in the status bar.</extracomment>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel the system&apos;s shutdown</source>
        <extracomment>The accessible name of the button that cancels the system&apos;s own scheduled shutdown.</extracomment>
        <translation>Annulla lo spegnimento programmato del sistema</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The system will power off at %1</source>
        <extracomment>The system&apos;s own scheduled shutdown (`shutdown`); %1: the time.</extracomment>
        <translation>Il sistema si spegnerà alle %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The system will restart at %1</source>
        <extracomment>The system&apos;s own scheduled restart (`shutdown -r`); %1: the time.</extracomment>
        <translation>Il sistema si riavvierà alle %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The system will halt at %1</source>
        <extracomment>The system&apos;s own scheduled halt (`shutdown -H`); %1: the time.</extracomment>
        <translation>Il sistema si arresterà (halt) alle %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The system will shut down at %1</source>
        <extracomment>The system&apos;s own scheduled shutdown of another kind; %1: the time.</extracomment>
        <translation>Il sistema si arresterà alle %1</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>The system&apos;s scheduled shutdown was not cancelled: %1.</source>
        <extracomment>%1: why the system did not cancel its scheduled shutdown, in plain words.</extracomment>
        <translation>Lo spegnimento programmato del sistema non è stato annullato: %1.</translation>
    </message>
</context>
<context>
    <name>halvane::TimeLeftWindow</name>
    <message>
        <location filename="../src/schedulers/time_left_window.cpp" line="+33"/>
        <source>Time left</source>
        <translation>Tempo rimanente</translation>
    </message>
</context>
<context>
    <name>halvane::TipWindow</name>
    <message>
        <location filename="../src/dialogs/tip_window.cpp" line="+40"/>
        <source>Tip of day</source>
        <translation>Consiglio del giorno</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Did you now?</source>
        <comment>the tip&apos;s heading: did you know?</comment>
        <translation>Lo sapevi?</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Show tips at startup</source>
        <translation>Mostra i consigli all&apos;avvio</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Next Tip</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Close</source>
        <comment>closes the window</comment>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>halvane::TrayPostpone</name>
    <message>
        <location filename="../src/app/tray_postpone.cpp" line="+14"/>
        <source>Postpone &amp;by 15 minutes</source>
        <extracomment>A line of the tray menu while a timer counts; the letter after &amp; picks it from the keyboard.</extracomment>
        <translation>Posticipa &amp;di 15 minuti</translation>
    </message>
</context>
<context>
    <name>halvane::TriggerDoors</name>
    <message>
        <location filename="../src/app/trigger_doors.cpp" line="+156"/>
        <source>This system does not tell when the keyboard and mouse were last used.</source>
        <translation>Questo sistema non indica quando tastiera e mouse sono stati usati l&apos;ultima volta.</translation>
    </message>
</context>
<context>
    <name>halvane::TriggerTab</name>
    <message>
        <location filename="../src/app/trigger_tab.cpp" line="+16"/>
        <source>Actions</source>
        <translation>Azioni</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Start</source>
        <comment>starts the tab&apos;s timer</comment>
        <translation>Avvia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop</source>
        <comment>stops every timer</comment>
        <translation>Ferma</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Help</source>
        <comment>a button that opens the tab&apos;s help page</comment>
        <translation>Aiuto</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Help: %1</source>
        <comment>the picture that opens the help page of a tab, by its caption</comment>
        <translation>Aiuto: %1</translation>
    </message>
</context>
<context>
    <name>halvane::WarningWindow</name>
    <message>
        <location filename="../src/schedulers/warning_window.cpp" line="+50"/>
        <location line="+7"/>
        <source>Warning!</source>
        <translation>Attenzione!</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Run now</source>
        <comment>runs the action at once</comment>
        <translation>Esegui ora</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stop action</source>
        <translation>Ferma l&apos;azione</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Action will be executed in 1 second</source>
        <translation>L&apos;azione verrà eseguita tra 1 secondo</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Action will be executed in %n seconds</source>
        <comment>the seconds left; 1 has a sentence of its own</comment>
        <translation>
            <numerusform>L&apos;azione verrà eseguita tra %n secondo</numerusform>
            <numerusform>L&apos;azione verrà eseguita tra %n secondi</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>halvane::WhenDoneTab</name>
    <message>
        <location filename="../src/app/when_done_tab.cpp" line="+56"/>
        <source>When done</source>
        <extracomment>the tab of the triggers that wait for work to end (a program, downloads, the user)</extracomment>
        <translation>Al termine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Run the action when</source>
        <translation>Esegui l&apos;azione quando</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A program ends:</source>
        <translation>Un programma termina:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a program&apos;s name or process id, or pick one</source>
        <translation>nome o ID di processo di un programma, oppure scegline uno</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Program</source>
        <translation>Programma</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Network below (KB/s):</source>
        <translation>Rete sotto (KB/s):</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Disks below (MB/s):</source>
        <translation>Dischi sotto (MB/s):</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No input for (min):</source>
        <translation>Niente tastiera né mouse (min):</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>CPU at or below (%):</source>
        <translation>CPU al massimo (%):</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Hold all for (min):</source>
        <translation>Tutte insieme per (min):</translation>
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
        <translation>È terminato.</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n process(es) still running</source>
        <extracomment>how many processes of the program waited for still run</extracomment>
        <translation>
            <numerusform>%n processo ancora in esecuzione</numerusform>
            <numerusform>%n processi ancora in esecuzione</numerusform>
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
        <translation>inattivo: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>held %1</source>
        <extracomment>how long the measured conditions have held together, as 00:01:30</extracomment>
        <translation>soddisfatte: %1</translation>
    </message>
</context>
<context>
    <name>halvane::platform::PortalHotkeys</name>
    <message>
        <location filename="../src/platform/linux/portal_hotkeys.cpp" line="+78"/>
        <source>not assigned</source>
        <comment>global keys the desktop gave a shortcut: none</comment>
        <translation>non assegnata</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This desktop hands out global keys itself: it may ask you first, and it may give other keys than those chosen here. The keys it gave are shown beside each row.</source>
        <translation>Questo desktop assegna da sé i tasti globali: potrebbe chiedertelo prima e potrebbe dare tasti diversi da quelli scelti qui. I tasti assegnati sono mostrati accanto a ogni riga.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Hotkey %1</source>
        <comment>a global key by its number</comment>
        <translation>Scorciatoia %1</translation>
    </message>
</context>
</TS>
