<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>ActionButtons</name>
    <message>
        <location filename="../src/actions/action_kind.h" line="+69"/>
        <source>Power off</source>
        <translation>Éteindre</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Restart</source>
        <translation>Redémarrer</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Log off</source>
        <translation>Se déconnecter</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Suspend</source>
        <translation>Mettre en veille</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Hibernate</source>
        <translation>Hiberner</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Power off monitor</source>
        <translation>Éteindre l&apos;écran</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Alarm clock</source>
        <translation>Réveil</translation>
    </message>
</context>
<context>
    <name>ActionNames</name>
    <message>
        <location line="-96"/>
        <source>Power off</source>
        <translation>Extinction</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Reboot</source>
        <translation>Redémarrage</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Log off</source>
        <translation>Déconnexion</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Suspend</source>
        <translation>Mise en veille</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Hibernate</source>
        <translation>Hibernation</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Power off monitor</source>
        <translation>Extinction de l&apos;écran</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Alarm clock</source>
        <translation>Réveil</translation>
    </message>
</context>
<context>
    <name>ArmRefusal</name>
    <message>
        <location filename="../src/engine/arming.cpp" line="+20"/>
        <source>Tick at least one condition to wait for.</source>
        <translation>Cochez au moins une condition à attendre.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is not running: there is no end to wait for.</source>
        <extracomment>%1 is a program&apos;s name or process id</extracomment>
        <translation>%1 n&apos;est pas en cours d&apos;exécution&#xa0;: il n&apos;y a pas de fin à attendre.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../src/app/command_line.cpp" line="+178"/>
        <source>Unknown option %1.</source>
        <translation>Option inconnue %1.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>--%1 is given more than once.</source>
        <translation>--%1 est donné plus d&apos;une fois.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 and %2 cannot be combined.</source>
        <translation>%1 et %2 ne peuvent pas être combinés.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unexpected argument %1.</source>
        <translation>Argument inattendu %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Quote the date and time of --at, as in --at %1.</source>
        <translation> Mettez la date et l&apos;heure de --at entre guillemets, comme dans --at %1.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>--for goes with --when-ends, --when-net-below, --when-disk-below, --when-away or --below.</source>
        <translation>--for va avec --when-ends, --when-net-below, --when-disk-below, --when-away ou --below.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--action goes with --in, --at or --when-idle.</source>
        <translation>--action va avec --in, --at ou --when-idle.</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>--in: %1 is not a duration; write for example %2.</source>
        <translation>--in&#xa0;: %1 n&apos;est pas une durée&#xa0;; écrivez par exemple %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--in: %1 has minutes or seconds over 59 after a larger unit; write for example 2h39m.</source>
        <translation>--in&#xa0;: %1 a des minutes ou des secondes au-delà de 59 après une unité plus grande&#xa0;; écrivez par exemple 2h39m.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--in: %1 is too long (at most %2; use --at).</source>
        <translation>--in&#xa0;: %1 est trop long (au plus %2&#xa0;; utilisez --at).</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>--at: %1 is not a date and time of the form &quot;YYYY-MM-DD HH:MM[:SS]&quot;.</source>
        <translation>--at&#xa0;: %1 n&apos;est pas une date et une heure de la forme «&#xa0;AAAA-MM-JJ HH:MM[:SS]&#xa0;».</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--at: %1 is no date and time of the calendar.</source>
        <translation>--at&#xa0;: %1 n&apos;est pas une date et une heure du calendrier.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--at: %1 does not exist in the local time zone (the clocks skip it).</source>
        <translation>--at&#xa0;: %1 n&apos;existe pas dans le fuseau horaire local (l&apos;horloge saute cette heure).</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>--at: %1 lies outside the dates Halvane can show (%2 to %3).</source>
        <translation>--at&#xa0;: %1 est en dehors des dates que Halvane peut afficher (%2 à %3).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--at: %1 has already passed.</source>
        <translation>--at&#xa0;: %1 est déjà passé.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--at: %1 is less than two seconds ahead.</source>
        <translation>--at&#xa0;: %1 est à moins de deux secondes.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--at: %1 lies too far ahead.</source>
        <translation>--at&#xa0;: %1 est trop loin dans le futur.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>--when-idle needs --below PERCENT.</source>
        <translation>--when-idle demande --below PERCENT.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--when-idle: %1 is not a number of minutes from %2 to %3.</source>
        <translation>--when-idle&#xa0;: %1 n&apos;est pas un nombre de minutes de %2 à %3.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>--below: %1 is not a percentage from %2 to %3.</source>
        <translation>--below&#xa0;: %1 n&apos;est pas un pourcentage de %2 à %3.</translation>
    </message>
    <message>
        <location filename="../src/app/command_line_client.cpp" line="+24"/>
        <source>on this system the command line cannot reach a running Halvane.</source>
        <translation>sur ce système, la ligne de commande ne peut pas joindre un Halvane en cours d&apos;exécution.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Halvane is not running; there is nothing to postpone.</source>
        <translation>Halvane n&apos;est pas lancé&#xa0;; il n&apos;y a rien à reporter.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Halvane is not running; %1 was not run.</source>
        <comment>the action&apos;s name, as --now gave it</comment>
        <translation>Halvane n&apos;est pas lancé&#xa0;; %1 n&apos;a pas été exécuté.</translation>
    </message>
    <message>
        <location filename="../src/app/main.cpp" line="+64"/>
        <source>Try &apos;halvane --help&apos; for more information.</source>
        <translation>Essayez «&#xa0;halvane --help&#xa0;» pour plus d&apos;informations.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>&quot;halvane %1&quot; was not carried out</source>
        <comment>the command line&apos;s arguments</comment>
        <translation>«&#xa0;halvane %1&#xa0;» n&apos;a pas été exécuté</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Halvane is running, but the command line cannot reach it.</source>
        <translation>Halvane est lancé, mais la ligne de commande ne peut pas le joindre.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Halvane is already running but does not answer.</source>
        <translation>Halvane est déjà lancé mais ne répond pas.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Halvane is already running but does not answer: %1.</source>
        <comment>why, in words for developers</comment>
        <translation>Halvane est déjà lancé mais ne répond pas&#xa0;: %1.</translation>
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
        <translation>Utilisation : halvane [--in DURATION | --at &quot;YYYY-MM-DD HH:MM[:SS]&quot; |
                       --when-idle MINUTES --below PERCENT] [--action NAME]
              halvane --now NAME | --postpone DURATION | --status | --stop |
                      --help | --version

Sans option, Halvane démarre dans la zone de notification, ou met au premier
plan la fenêtre du Halvane déjà lancé. Avec un déclencheur, le Halvane déjà
lancé le démarre comme le fait le bouton Démarrer de l&apos;onglet ; si aucun ne
tourne, Halvane démarre avec le déclencheur armé.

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
        <translation>Déclencheurs :
  --in DURATION         compte à rebours de DURATION, de 1 seconde à 23:59:59 :
                        90 ou 90s (secondes), 45m, 1h30m, 1h30m15s ou 01:30:00
  --at &quot;YYYY-MM-DD HH:MM[:SS]&quot;
                        exécute l&apos;action à cette date et cette heure locales
  --when-idle MINUTES --below PERCENT
                        exécute l&apos;action une fois que la charge du processeur
                        est restée à PERCENT ou moins (1 à 100) pendant
                        MINUTES minutes (1 à 100)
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
  --when-away MIN, --below PERCENT (sans --when-idle) [--for MIN]
                        exécute l&apos;action une fois que chaque condition donnée
                        est réunie : le programme (tous ses processus) ou le
                        processus est terminé, le réseau ou les disques
                        transfèrent moins de KBPS Ko/s ou MBPS Mo/s, personne
                        n&apos;a touché au clavier ni à la souris depuis MIN minutes,
                        la charge du processeur est à PERCENT ou moins ; les
                        conditions mesurées, ensemble pendant --for minutes
                        (1 à 999, 1 par défaut)
</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>  --action NAME         poweroff (the default), reboot, logoff, suspend, hibernate,
                        monitor-off or alarm-clock

</source>
        <translation>  --action NAME         poweroff (par défaut), reboot, logoff, suspend,
                        hibernate, monitor-off ou alarm-clock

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
        <translation>Commandes :
  --now NAME            exécute aussitôt l&apos;action NAME dans le Halvane lancé,
                        comme son menu de la zone de notification (ce que lance
                        un raccourci clavier du bureau) ; rien n&apos;est fait si
                        aucun Halvane ne tourne
  --status              affiche le déclencheur en cours, son action et le temps
                        restant, comme &quot;countdown poweroff 00:12:31&quot;, ou &quot;none&quot;
  --stop                arrête tous les déclencheurs, comme le bouton Arrêter
                        des onglets
  --postpone DURATION   reporte de DURATION le moment des minuteurs en cours, de
                        1 seconde à 24 heures : 15m, 90s, 1h ou 01:30:00
  -h, --help            affiche cette aide
  -v, --version         affiche la version

Code de sortie : 0 fait, 1 le Halvane lancé a refusé la demande ou n&apos;a pas pu
être joint, 2 arguments incorrects.
</translation>
    </message>
</context>
<context>
    <name>Countdown</name>
    <message>
        <location filename="../src/engine/countdown_trigger.cpp" line="+11"/>
        <source>A countdown of 00:00:00 would act at once, without a warning.

Set a time of at least one second. To act at once, use the tray menu.</source>
        <translation>Un compte à rebours de 00:00:00 agirait aussitôt, sans avertissement.

Indiquez une durée d&apos;au moins une seconde. Pour agir aussitôt, utilisez le menu de la zone de notification.</translation>
    </message>
</context>
<context>
    <name>Credits</name>
    <message>
        <location filename="../src/dialogs/credits_scroll.cpp" line="+20"/>
        <source>(c) Halvane developers</source>
        <translation>(c) Les développeurs de Halvane</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use at your own risk.</source>
        <translation>Utilisation à vos risques et périls.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Main programmer:</source>
        <translation>Programmeur principal&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Halvane lead</source>
        <translation>Le responsable de Halvane</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Programmers:</source>
        <translation>Programmeurs&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shell and windows</source>
        <translation>Interface et fenêtres</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power and hotkeys</source>
        <translation>Alimentation et raccourcis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Timers and settings</source>
        <translation>Minuteurs et paramètres</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Main tester:</source>
        <translation>Testeur principal&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The test lead</source>
        <translation>Le responsable des tests</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Testers:</source>
        <translation>Testeurs&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Desktop test crew</source>
        <translation>Équipe de test des bureaux</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Windows test crew</source>
        <translation>Équipe de test Windows</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Accessibility crew</source>
        <translation>Équipe accessibilité</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Special thanks:</source>
        <translation>Remerciements&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Everyone who reports</source>
        <extracomment>The thanks run over three rows: &quot;Everyone who reports / bugs and asks for / new features.&quot;</extracomment>
        <translation>À tous ceux qui signalent</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>bugs and asks for</source>
        <translation>des bogues et proposent</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>new features.</source>
        <translation>des fonctionnalités.</translation>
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
        <translation>La date et l&apos;heure choisies sont déjà passées.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The chosen date and time do not exist in the local time zone (the clocks skip them).</source>
        <translation>La date et l&apos;heure choisies n&apos;existent pas dans le fuseau horaire local (l&apos;horloge saute cette heure).</translation>
    </message>
</context>
<context>
    <name>DesktopAutorun</name>
    <message>
        <location filename="../src/platform/linux/desktop_autorun.cpp" line="+115"/>
        <source>it is a link that leads round in a circle</source>
        <translation>c&apos;est un lien qui tourne en rond</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+27"/>
        <source>it cannot be read (%1)</source>
        <translation>elle ne peut pas être lue (%1)</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+21"/>
        <source>it is larger than %1 KiB</source>
        <translation>elle dépasse %1 Kio</translation>
    </message>
    <message>
        <location line="+139"/>
        <source>The autostart entry %1 was left alone: %2. Halvane does not change it, so &quot;Automatically load when Windows starts.&quot; has no effect until that entry is removed.</source>
        <translation>L&apos;entrée de démarrage automatique %1 a été laissée telle quelle&#xa0;: %2. Halvane ne la modifie pas, donc «&#xa0;Lancer automatiquement à l&apos;ouverture de session.&#xa0;» reste sans effet tant que cette entrée n&apos;est pas supprimée.</translation>
    </message>
</context>
<context>
    <name>FallbackHotkeys</name>
    <message>
        <location filename="../src/platform/linux/fallback_hotkeys.cpp" line="+65"/>
        <source>not assigned</source>
        <comment>global keys the desktop gave a shortcut: none</comment>
        <translation>non attribué</translation>
    </message>
</context>
<context>
    <name>GnomeShortcutHotkeys</name>
    <message>
        <location filename="../src/platform/linux/gnome_shortcut_hotkeys.cpp" line="+120"/>
        <source>GNOME lets no program take global keys: the ticked rows are GNOME keyboard shortcuts named &quot;Halvane: ...&quot; while Halvane runs.</source>
        <translation>GNOME ne laisse aucun programme prendre des touches globales&#xa0;: les lignes cochées sont des raccourcis clavier GNOME nommés «&#xa0;Halvane: ...&#xa0;» tant que Halvane tourne.</translation>
    </message>
</context>
<context>
    <name>HotkeyBinding</name>
    <message>
        <location filename="../src/app/hotkey_binding.cpp" line="+67"/>
        <source>Desktop keys: %1</source>
        <comment>the keys the desktop gave a hotkey row</comment>
        <translation>Touches du bureau&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Not taken by this desktop</source>
        <translation>Non accordé par ce bureau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In use by another program</source>
        <translation>Utilisé par un autre programme</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Hotkeys need an X11 session</source>
        <translation>Session X11 nécessaire</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Same keys as %1</source>
        <comment>another hotkey row: Same keys as Power off</comment>
        <translation>Mêmes touches que %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Not applied yet</source>
        <comment>beside a hotkey field changed since the last Apply</comment>
        <translation>Pas encore appliqué</translation>
    </message>
</context>
<context>
    <name>HotkeyRows</name>
    <message>
        <location filename="../src/actions/action_kind.h" line="-88"/>
        <source>Power off HotKey</source>
        <translation>Éteindre (raccourci)</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Rebot HotKey</source>
        <extracomment>The reboot&apos;s hotkey row; the English caption&apos;s spelling is not to be copied.</extracomment>
        <translation>Redémarrer (raccourci)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Log off HotKey</source>
        <translation>Se déconnecter (raccourci)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Suspend HotKey</source>
        <translation>Mettre en veille (raccourci)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Hibernate HotKey</source>
        <translation>Hiberner (raccourci)</translation>
    </message>
    <message>
        <location filename="../src/actions/hotkey_rows.h" line="+59"/>
        <source>Open CDROM</source>
        <translation>Ouvrir le lecteur CD</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open CD-ROM door</source>
        <translation>Ouvrir le tiroir du lecteur CD</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close CDROM</source>
        <translation>Fermer le lecteur CD</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close CD-ROM door</source>
        <translation>Fermer le tiroir du lecteur CD</translation>
    </message>
    <message>
        <location filename="../src/app/hotkey_binding.cpp" line="-13"/>
        <source> HotKey</source>
        <comment>the words the power rows&apos; captions end in, left out where another row names one: Same keys as Power off</comment>
        <translation> (raccourci)</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <location filename="../src/actions/hotkey_word.cpp" line="+18"/>
        <source>Backspace</source>
        <translation>Retour arrière</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Caps Lock</source>
        <translation>Verr Maj</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Esc</source>
        <translation>Échap</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Page Up</source>
        <translation>Page préc</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Page Down</source>
        <translation>Page suiv</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Home</source>
        <translation>Début</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Up</source>
        <translation>Haut</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Down</source>
        <translation>Bas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print Screen</source>
        <translation>Impr écran</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ins</source>
        <translation>Inser</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Del</source>
        <translation>Suppr</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help</source>
        <translation>Aide</translation>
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
        <translation>Num Suppr</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Num /</source>
        <translation>Num /</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Num Lock</source>
        <translation>Verr Num</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scroll Lock</source>
        <translation>Arrêt défil</translation>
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
        <translation>Touche 0x%1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>None</source>
        <extracomment>a hotkey field without a combination</extracomment>
        <translation>Aucun</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shift</source>
        <translation>Maj</translation>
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
        <translation>Ce bureau ne laisse pas les programmes prendre des touches globales.</translation>
    </message>
</context>
<context>
    <name>Notices</name>
    <message>
        <location filename="../src/platform/linux/freedesktop_notices.cpp" line="+59"/>
        <source>Open Halvane</source>
        <comment>the action of a click on a notice</comment>
        <translation>Ouvrir Halvane</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Postpone 15 minutes</source>
        <comment>a button on a notice before an action</comment>
        <translation>Reporter de 15 minutes</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <comment>a button on a notice: stop the timer</comment>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>OpenTarget</name>
    <message>
        <location filename="../src/dialogs/open_target.cpp" line="+68"/>
        <source>%1 could not be opened: no program to show it was found.</source>
        <comment>a web address, a help page&apos;s file or an e-mail address</comment>
        <translation>Impossible d&apos;ouvrir %1&#xa0;: aucun programme pour l&apos;afficher n&apos;a été trouvé.</translation>
    </message>
</context>
<context>
    <name>Plans</name>
    <message>
        <location filename="../src/actions/action_kind.h" line="-72"/>
        <source>a power off</source>
        <comment>an action in a sentence: a power off is planned</comment>
        <translation>une extinction</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the power off</source>
        <comment>an action in a sentence: the power off planned</comment>
        <translation>l&apos;extinction</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>a reboot</source>
        <comment>an action in a sentence: a reboot is planned</comment>
        <translation>un redémarrage</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the reboot</source>
        <comment>an action in a sentence: the reboot planned</comment>
        <translation>le redémarrage</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>a log off</source>
        <comment>an action in a sentence: a log off is planned</comment>
        <translation>une déconnexion</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the log off</source>
        <comment>an action in a sentence: the log off planned</comment>
        <translation>la déconnexion</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>a suspend</source>
        <comment>an action in a sentence: a suspend is planned</comment>
        <translation>une mise en veille</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the suspend</source>
        <comment>an action in a sentence: the suspend planned</comment>
        <translation>la mise en veille</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>a hibernation</source>
        <comment>an action in a sentence: a hibernation is planned</comment>
        <translation>une hibernation</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the hibernation</source>
        <comment>an action in a sentence: the hibernation planned</comment>
        <translation>l&apos;hibernation</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>the monitor power off</source>
        <comment>an action in a sentence: the monitor power off is planned</comment>
        <translation>l&apos;extinction de l&apos;écran</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the monitor power off</source>
        <comment>an action in a sentence: the monitor power off planned</comment>
        <translation>l&apos;extinction de l&apos;écran</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>an alarm</source>
        <comment>an action in a sentence: an alarm is planned</comment>
        <translation>une alarme</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the alarm</source>
        <comment>an action in a sentence: the alarm planned</comment>
        <translation>l&apos;alarme</translation>
    </message>
    <message>
        <location filename="../src/app/armed_plans.cpp" line="+85"/>
        <source>Quit</source>
        <comment>the Exit question&apos;s button that quits</comment>
        <translation>Quitter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keep running</source>
        <comment>the Exit question&apos;s button that changes nothing</comment>
        <translation>Continuer</translation>
    </message>
    <message>
        <location filename="../src/app/plan_texts.cpp" line="+65"/>
        <source>%1 is planned for %2.</source>
        <comment>the action (a power off), then the moment</comment>
        <translation>%1 aura lieu à %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is planned when the work is done.</source>
        <comment>the action (a power off)</comment>
        <translation>%1 aura lieu quand le travail sera terminé.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is planned when the CPU stays idle.</source>
        <comment>the action (a power off)</comment>
        <translation>%1 aura lieu quand le processeur restera inactif.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Quit and cancel it?</source>
        <translation>Quitter et l&apos;annuler&#xa0;?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit and cancel them?</source>
        <translation>Quitter et les annuler&#xa0;?</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 at %2</source>
        <comment>the tray icon&apos;s tooltip: Power off at 23:40</comment>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 when the work is done</source>
        <comment>the tray icon&apos;s tooltip: Suspend when the work is done</comment>
        <translation>%1 quand le travail est terminé</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 when the CPU is idle</source>
        <comment>the tray icon&apos;s tooltip: Suspend when the CPU is idle</comment>
        <translation>%1 quand le processeur est inactif</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 planned for %2 did not happen: Halvane was ended.</source>
        <comment>the action (the power off), then the moment</comment>
        <translation>%1 n&apos;a pas eu lieu comme prévu à %2&#xa0;: Halvane a été fermé.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 planned for when the work is done did not happen: Halvane was ended.</source>
        <comment>the action (the power off)</comment>
        <translation>%1 n&apos;a pas eu lieu comme prévu à la fin du travail&#xa0;: Halvane a été fermé.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 planned for when the CPU stays idle did not happen: Halvane was ended.</source>
        <comment>the action (the power off)</comment>
        <translation>%1 n&apos;a pas eu lieu comme prévu à l&apos;inactivité du processeur&#xa0;: Halvane a été fermé.</translation>
    </message>
</context>
<context>
    <name>Postpone</name>
    <message>
        <location filename="../src/app/postpone.cpp" line="+12"/>
        <source>A postponement of 0 seconds moves nothing: give at least 1 second.</source>
        <translation>Un report de 0 seconde ne déplace rien&#xa0;: indiquez au moins 1 seconde.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A timer is postponed by at most 24 hours (%1 seconds) at once; %2 seconds is longer.</source>
        <translation>Un minuteur est reporté d&apos;au plus 24 heures (%1 secondes) à la fois&#xa0;; %2 secondes, c&apos;est plus long.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>No timer is counting towards a moment, so there is nothing to postpone (the CPU timer waits for an idle processor, not for a moment).</source>
        <translation>Aucun minuteur ne compte vers un moment précis, il n&apos;y a donc rien à reporter (le minuteur CPU attend un processeur inactif, pas un moment).</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>--postpone: %1 is not a duration; write for example 15m, 90s, 1h or 01:30:00.</source>
        <extracomment>%1 is what was typed after --postpone.</extracomment>
        <translation>--postpone&#xa0;: %1 n&apos;est pas une durée&#xa0;; écrivez par exemple 15m, 90s, 1h ou 01:30:00.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--postpone: %1 has minutes or seconds over 59 after a larger unit; write for example 1h30m.</source>
        <translation>--postpone&#xa0;: %1 a des minutes ou des secondes au-delà de 59 après une unité plus grande&#xa0;; écrivez par exemple 1h30m.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>--postpone: %1 is longer than 24 hours, the most a timer is postponed by at once.</source>
        <translation>--postpone&#xa0;: %1 dépasse 24 heures, le plus long report d&apos;un minuteur en une fois.</translation>
    </message>
</context>
<context>
    <name>PowerMessages</name>
    <message>
        <location filename="../src/actions/action_kind.h" line="-96"/>
        <source>power off this computer</source>
        <translation>éteindre cet ordinateur</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>restart this computer</source>
        <translation>redémarrer cet ordinateur</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>log you off</source>
        <translation>vous déconnecter</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>suspend this computer</source>
        <translation>mettre cet ordinateur en veille</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>hibernate this computer</source>
        <translation>mettre cet ordinateur en hibernation</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>power off the monitor</source>
        <translation>éteindre l&apos;écran</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>ring the alarm clock</source>
        <translation>faire sonner le réveil</translation>
    </message>
    <message>
        <location filename="../src/actions/power_messages.cpp" line="+30"/>
        <source>this computer does not support it</source>
        <translation>cet ordinateur ne le prend pas en charge</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the system does not allow you to do it</source>
        <translation>le système ne vous y autorise pas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is blocked by %1</source>
        <comment>the programs that block the action</comment>
        <translation>c&apos;est bloqué par %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the system&apos;s power service (systemd-logind) is not running</source>
        <translation>le service d&apos;alimentation du système (systemd-logind) n&apos;est pas lancé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the system&apos;s power service did not answer</source>
        <translation>le service d&apos;alimentation du système n&apos;a pas répondu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the system cannot tell which login session to end</source>
        <translation>le système ne sait pas quelle session fermer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the system answered &quot;%1&quot;</source>
        <comment>the system&apos;s error message</comment>
        <translation>le système a répondu «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Choose another action.</source>
        <translation>Choisissez une autre action.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ask the administrator of this computer to allow it, or choose another action.</source>
        <translation>Demandez à l&apos;administrateur de cet ordinateur de l&apos;autoriser, ou choisissez une autre action.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Close that program or let it finish its work, then try again.</source>
        <translation>Fermez ce programme ou laissez-le terminer son travail, puis réessayez.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Use the desktop&apos;s own menu instead.</source>
        <translation>Utilisez plutôt le menu du bureau.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Try again in a moment.</source>
        <translation>Réessayez dans un instant.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Log off from the desktop&apos;s own menu instead.</source>
        <translation>Déconnectez-vous plutôt depuis le menu du bureau.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Try again, or use the desktop&apos;s own menu instead.</source>
        <translation>Réessayez, ou utilisez plutôt le menu du bureau.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Halvane cannot %1: %2.</source>
        <comment>the action (power off this computer), then the reason</comment>
        <translation>Halvane ne peut pas %1&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Halvane could not %1: %2.</source>
        <comment>the action (log you off), then the reason</comment>
        <translation>Halvane n&apos;a pas pu %1&#xa0;: %2.</translation>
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
        <translation>la valeur %1\%2 ne peut pas être enregistrée</translation>
    </message>
    <message>
        <location filename="../src/platform/linux/registry_text_format.cpp" line="+93"/>
        <source>line %1: %2</source>
        <comment>a line of the settings file, what is wrong with it</comment>
        <translation>ligne %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1, and 1 more line</source>
        <comment>the first unreadable line of the settings file</comment>
        <translation>%1, et 1 ligne de plus</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%1, and %n more lines</source>
        <comment>the first unreadable line of the settings file</comment>
        <extracomment>Always two or more lines; %1 describes the first unreadable line.</extracomment>
        <translation>
            <numerusform>%1, et %n ligne de plus</numerusform>
            <numerusform>%1, et %n lignes de plus</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/platform/registry_operations.h" line="+90"/>
        <source>the key cannot be created</source>
        <translation>la clé ne peut pas être créée</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the value cannot be written</source>
        <translation>la valeur ne peut pas être écrite</translation>
    </message>
    <message>
        <location filename="../src/settings/value_batch.cpp" line="+13"/>
        <source>the registry</source>
        <comment>where the settings are saved: The settings could not be saved in the registry: ...</comment>
        <translation>le registre</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>an unknown error</source>
        <translation>une erreur inconnue</translation>
    </message>
</context>
<context>
    <name>RegistryFile</name>
    <message>
        <location filename="../src/platform/linux/registry_file_cache.cpp" line="+83"/>
        <source>it cannot be read: %1</source>
        <comment>the system&apos;s error text</comment>
        <translation>il ne peut pas être lu&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The settings file %1 could not be read (%2), so Halvane started with the default settings. The file was kept as %3.</source>
        <translation>Le fichier de paramètres %1 n&apos;a pas pu être lu (%2), Halvane a donc démarré avec les paramètres par défaut. Le fichier a été conservé sous %3.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>it has lines that cannot be read (%1) and no copy of it can be kept (%2)</source>
        <comment>the lines, then the system&apos;s error text</comment>
        <translation>il a des lignes illisibles (%1) et aucune copie ne peut en être gardée (%2)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Some settings could not be read and were reset to their defaults (%1, %2). The original file was kept as %3.</source>
        <translation>Certains paramètres n&apos;ont pas pu être lus et ont repris leur valeur par défaut (%1, %2). Le fichier d&apos;origine a été conservé sous %3.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>it is damaged (%1) and cannot be moved aside (%2)</source>
        <comment>the damage, then the system&apos;s error text</comment>
        <translation>il est endommagé (%1) et ne peut pas être mis de côté (%2)</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>larger than %1 bytes</source>
        <comment>the settings file</comment>
        <translation>plus grand que %1 octets</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>it has lines that cannot be read (%1) and cannot be locked (%2)</source>
        <comment>the lines, then the system&apos;s error text</comment>
        <translation>il a des lignes illisibles (%1) et ne peut pas être verrouillé (%2)</translation>
    </message>
</context>
<context>
    <name>SaveFailureNotice</name>
    <message>
        <location filename="../src/settings/save_failure_notice.cpp" line="+34"/>
        <source>The settings could not be saved in %1: %2. Halvane goes on with the settings as they are now and tries again at the next save.</source>
        <comment>where (a file&apos;s path, the registry), then why</comment>
        <translation>Les paramètres n&apos;ont pas pu être enregistrés dans %1&#xa0;: %2. Halvane continue avec les paramètres actuels et réessaiera au prochain enregistrement.</translation>
    </message>
</context>
<context>
    <name>ScriptClient</name>
    <message>
        <location filename="../src/platform/linux/dbus_script_client.cpp" line="+135"/>
        <source>Without a D-Bus session bus the command line cannot tell whether Halvane runs: %1.</source>
        <comment>why, in words for developers</comment>
        <translation>Sans bus de session D-Bus, la ligne de commande ne peut pas savoir si Halvane tourne&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Halvane runs, but there is no D-Bus session bus here, and the command line reaches it only over the session bus.</source>
        <translation>Halvane tourne, mais il n&apos;y a pas de bus de session D-Bus ici, et la ligne de commande ne le joint que par le bus de session.</translation>
    </message>
    <message numerus="yes">
        <location line="+50"/>
        <source>Halvane runs, but it has not come onto the D-Bus session bus within %n seconds, and the command line reaches it only over the session bus.</source>
        <translation>
            <numerusform>Halvane tourne, mais n&apos;est pas apparu sur le bus de session D-Bus en %n seconde, et la ligne de commande ne le joint que par le bus de session.</numerusform>
            <numerusform>Halvane tourne, mais n&apos;est pas apparu sur le bus de session D-Bus en %n secondes, et la ligne de commande ne le joint que par le bus de session.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The running Halvane does not offer the scripting interface %1.</source>
        <comment>a D-Bus interface&apos;s name</comment>
        <translation>Le Halvane lancé n&apos;offre pas l&apos;interface de script %1.</translation>
    </message>
    <message numerus="yes">
        <location line="+11"/>
        <source>The running Halvane did not answer within %n seconds.</source>
        <translation>
            <numerusform>Le Halvane lancé n&apos;a pas répondu en %n seconde.</numerusform>
            <numerusform>Le Halvane lancé n&apos;a pas répondu en %n secondes.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/platform/windows/win_script_client.cpp" line="+58"/>
        <source>Halvane is running but does not take requests.</source>
        <translation>Halvane est lancé mais n&apos;accepte pas de demandes.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>No window for the answer could be made (error %1).</source>
        <comment>a system error code</comment>
        <translation>Aucune fenêtre pour la réponse n&apos;a pu être créée (erreur %1).</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Halvane is running but did not answer (error %1).</source>
        <comment>a system error code</comment>
        <translation>Halvane est lancé mais n&apos;a pas répondu (erreur %1).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Halvane is running but did not take the request.</source>
        <translation>Halvane est lancé mais n&apos;a pas accepté la demande.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Halvane&apos;s answer could not be read.</source>
        <translation>La réponse de Halvane n&apos;a pas pu être lue.</translation>
    </message>
</context>
<context>
    <name>ScriptCommands</name>
    <message>
        <location filename="../src/app/script_commands.cpp" line="+76"/>
        <source>A countdown of 0 seconds would act at once, without a warning: give at least 1 second, or run the action at once with RunNow (on the command line: --now ACTION).</source>
        <translation>Un compte à rebours de 0 seconde agirait aussitôt, sans avertissement&#xa0;: donnez au moins 1 seconde, ou exécutez l&apos;action aussitôt avec RunNow (en ligne de commande&#xa0;: --now ACTION).</translation>
    </message>
    <message>
        <location line="+10"/>
        <source> and </source>
        <comment>before the last name of a list</comment>
        <translation> et </translation>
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
        <translation>Action inconnue %1&#xa0;: les actions sont %2.</translation>
    </message>
    <message>
        <location line="+103"/>
        <source>A countdown runs for at most 23:59:59 (%1 seconds); %2 seconds is longer: use StartAt for a later moment.</source>
        <translation>Un compte à rebours dure au plus 23:59:59 (%1 secondes)&#xa0;; %2 secondes, c&apos;est plus long&#xa0;: utilisez StartAt pour un moment plus tardif.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The moment %1 seconds after 1970-01-01 00:00 UTC lies outside the dates Halvane can show (%2 to %3).</source>
        <translation>Le moment %1 secondes après le 1970-01-01 00:00 UTC est en dehors des dates que Halvane peut afficher (%2 à %3).</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+85"/>
        <source>The date and time %1 have already passed.</source>
        <translation>La date et l&apos;heure %1 sont déjà passées.</translation>
    </message>
    <message>
        <location line="-82"/>
        <source>The date and time %1 are less than two seconds ahead: give a later moment.</source>
        <translation>La date et l&apos;heure %1 sont à moins de deux secondes&#xa0;: donnez un moment plus tardif.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The date and time %1 lie too far ahead: the timer counts at most %2 seconds.</source>
        <translation>La date et l&apos;heure %1 sont trop loin dans le futur&#xa0;: le minuteur compte au plus %2 secondes.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The CPU timer waits %1 to %2 minutes; %3 is out of range.</source>
        <translation>Le minuteur CPU attend de %1 à %2 minutes&#xa0;; %3 est hors limites.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The CPU load limit goes from %1 to %2 percent; %3 is out of range.</source>
        <translation>Le seuil de charge du processeur va de %1 à %2 pour cent&#xa0;; %3 est hors limites.</translation>
    </message>
    <message>
        <location filename="../src/platform/windows/win_script_endpoint.cpp" line="+80"/>
        <source>The request could not be read.</source>
        <translation>La demande n&apos;a pas pu être lue.</translation>
    </message>
</context>
<context>
    <name>SessionInputIdleness</name>
    <message>
        <location filename="../src/platform/linux/session_input_idleness.cpp" line="+102"/>
        <source>Nobody at the keyboard cannot be told here: neither the X11 display nor the desktop (GNOME&apos;s idle monitor, the screen saver service) says when input came last.</source>
        <translation>Impossible de savoir ici si quelqu&apos;un est au clavier&#xa0;: ni l&apos;affichage X11 ni le bureau (le moniteur d&apos;inactivité de GNOME, le service d&apos;économiseur d&apos;écran) n&apos;indiquent quand a eu lieu la dernière saisie.</translation>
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
        <translation>le gestionnaire de connexions du système est injoignable</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>nothing was scheduled any more</source>
        <translation>plus rien n&apos;était programmé</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>you are not allowed to cancel it (it needs an administrator&apos;s password)</source>
        <translation>vous n&apos;avez pas le droit de l&apos;annuler (il faut le mot de passe d&apos;un administrateur)</translation>
    </message>
</context>
<context>
    <name>TipOfDay</name>
    <message>
        <location filename="../src/dialogs/tip_of_day.cpp" line="+16"/>
        <source>If you precisely do not know, when it is necessary for you<byte value="xd"/>to execute shutdown, but the computer when performs work, strongly uses CPU then, use CPU timer. Action will be executed, if loading CPU will not exceed the level set by you in current of set time.</source>
        <extracomment>A hint of the tip of the day. The carriage return breaks the line; it may move or go.</extracomment>
        <translation>Si vous ne savez pas exactement quand il faudra éteindre l&apos;ordinateur, mais qu&apos;il utilise fortement le processeur tant qu&apos;il travaille, utilisez le minuteur CPU. L&apos;action sera exécutée si la charge du processeur ne dépasse pas le niveau que vous avez fixé pendant la durée choisie.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>To avoid loss of not saved information it is necessary to use a shutdown mode «Hibernate». The all data will be saved and restored after Windows start.</source>
        <extracomment>A hint of the tip-of-the-day window.</extracomment>
        <translation>Pour ne pas perdre de données non enregistrées, utilisez le mode d&apos;arrêt «&#xa0;Hiberner&#xa0;». Toutes les données seront conservées et restaurées au prochain démarrage.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>You can use Hot keys for fast performance of action.</source>
        <extracomment>A hint of the tip-of-the-day window.</extracomment>
        <translation>Vous pouvez utiliser des raccourcis clavier pour exécuter une action rapidement.</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <location filename="../src/actions/action_kind.h" line="-95"/>
        <source>&amp;Power off</source>
        <translation>É&amp;teindre</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Reboot</source>
        <translation>&amp;Redémarrer</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>&amp;Log off</source>
        <translation>Se &amp;déconnecter</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Suspend</source>
        <translation>Mettre en &amp;veille</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Hibernate</source>
        <translation>&amp;Hiberner</translation>
    </message>
    <message>
        <location filename="../src/app/tray_menu.h" line="+37"/>
        <source>R&amp;eference</source>
        <translation>Rubriques d&apos;a&amp;ide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Tip of Day</source>
        <translation>Ast&amp;uce du jour</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Check updates</source>
        <translation>Rechercher des &amp;mises à jour</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send e&amp;mail to support</source>
        <translation>Écrire au &amp;support</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;About...</source>
        <translation>À &amp;propos...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>St&amp;op timer</source>
        <translation>&amp;Arrêter le minuteur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
</context>
<context>
    <name>WhenDoneOptions</name>
    <message>
        <location filename="../src/app/when_done_options.cpp" line="+46"/>
        <source>--when-ends needs a program&apos;s name or a process id.</source>
        <translation>--when-ends demande le nom d&apos;un programme ou un identifiant de processus.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>--%1: %2 is not a whole number.</source>
        <extracomment>%1 is an option such as --when-away, %2 what was given after it</extracomment>
        <translation>--%1&#xa0;: %2 n&apos;est pas un nombre entier.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>--for: %1 is not a whole number of minutes.</source>
        <translation>--for&#xa0;: %1 n&apos;est pas un nombre entier de minutes.</translation>
    </message>
</context>
<context>
    <name>WhenDoneRequest</name>
    <message>
        <location filename="../src/platform/when_done_request.cpp" line="+45"/>
        <source>&quot;program&quot; must be a text, the program&apos;s name.</source>
        <translation>&quot;program&quot; doit être un texte, le nom du programme.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Unknown condition &quot;%1&quot;: the conditions are program, pid, network_kbps, disk_mbps, away_minutes, cpu_percent and hold_minutes.</source>
        <extracomment>%1 is a key a script sent; the keys are not translated</extracomment>
        <translation>Condition inconnue &quot;%1&quot;&#xa0;: les conditions sont program, pid, network_kbps, disk_mbps, away_minutes, cpu_percent et hold_minutes.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&quot;%1&quot; must be a whole number.</source>
        <extracomment>%1 is a key a script sent</extracomment>
        <translation>&quot;%1&quot; doit être un nombre entier.</translation>
    </message>
</context>
<context>
    <name>WhenDoneScript</name>
    <message>
        <location filename="../src/app/when_done_script.cpp" line="+24"/>
        <source>%1 goes from %2 to %3; %4 is out of range.</source>
        <extracomment>%1 is a condition&apos;s key (not translated), %2 and %3 its bounds, %4 the value given</extracomment>
        <translation>%1 va de %2 à %3&#xa0;; %4 est hors limites.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Give program or pid, not both.</source>
        <translation>Donnez program ou pid, pas les deux.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Give at least one condition: program, pid, network_kbps, disk_mbps, away_minutes or cpu_percent.</source>
        <translation>Donnez au moins une condition&#xa0;: program, pid, network_kbps, disk_mbps, away_minutes ou cpu_percent.</translation>
    </message>
</context>
<context>
    <name>WhenDoneTrigger</name>
    <message>
        <location filename="../src/engine/when_done_trigger.cpp" line="+70"/>
        <source>The network&apos;s traffic cannot be read on this system.</source>
        <translation>Le trafic réseau ne peut pas être lu sur ce système.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The disks&apos; traffic cannot be read on this system.</source>
        <translation>Le trafic des disques ne peut pas être lu sur ce système.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This system does not tell when the keyboard and mouse were last used.</source>
        <translation>Ce système n&apos;indique pas quand le clavier et la souris ont été utilisés pour la dernière fois.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The processor load cannot be read on this system.</source>
        <translation>La charge du processeur ne peut pas être lue sur ce système.</translation>
    </message>
    <message>
        <location line="+194"/>
        <source>process %1</source>
        <translation>processus %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 to end</source>
        <extracomment>what a &quot;when done&quot; trigger still waits for; %1 is a program or process</extracomment>
        <translation>fin de %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the conditions to hold %1 min</source>
        <extracomment>what a &quot;when done&quot; trigger still waits for; %1 is a number of minutes</extracomment>
        <translation>conditions réunies pendant %1&#xa0;min</translation>
    </message>
</context>
<context>
    <name>WindowsPower</name>
    <message>
        <location filename="../src/platform/windows_power.cpp" line="+17"/>
        <source>Exit Error</source>
        <comment>a power off or reboot could not be started</comment>
        <translation>Erreur d&apos;arrêt</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 Failed</source>
        <comment>a message box&apos;s title: the system call that failed</comment>
        <translation>Échec de %1</translation>
    </message>
</context>
<context>
    <name>halvane::AboutWindow</name>
    <message>
        <location filename="../src/dialogs/about_window.cpp" line="+56"/>
        <source>About...</source>
        <translation>À propos...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Support Email: for comments, bugs, or any questions </source>
        <extracomment>The link to the maker&apos;s contact page; the window grows to fit it.</extracomment>
        <translation>Contact&#xa0;: pour vos remarques, bogues ou questions </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Halvane home page</source>
        <translation>Site web de Halvane</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Credits</source>
        <translation>Crédits</translation>
    </message>
</context>
<context>
    <name>halvane::AlarmWindow</name>
    <message>
        <location filename="../src/schedulers/alarm_window.cpp" line="+30"/>
        <source>Alarm clock</source>
        <comment>a picture of an alarm clock</comment>
        <translation>Réveil</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Halvane Alarm clock</source>
        <translation>Réveil Halvane</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Turn off Alarm clock.</source>
        <translation>Arrêter le réveil.</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+5"/>
        <source>Turn off</source>
        <comment>stops the alarm</comment>
        <translation>Arrêter</translation>
    </message>
</context>
<context>
    <name>halvane::BeforeActionBox</name>
    <message>
        <location filename="../src/app/before_action_box.cpp" line="+11"/>
        <source>Before the action</source>
        <extracomment>The title of a group on the Options page: what happens before a timer acts.</extracomment>
        <translation>Avant l&apos;action</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Keep the computer awake</source>
        <extracomment>Checked: the computer does not go to sleep by itself while a timer is armed.</extracomment>
        <translation>Garder l&apos;ordinateur éveillé</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>While a timer that powers off, restarts, logs off, hibernates or rings the alarm is armed, the computer does not suspend by itself. You can still suspend it.</source>
        <translation>Tant qu&apos;un minuteur qui éteint, redémarre, déconnecte, met en hibernation ou fait sonner le réveil est armé, l&apos;ordinateur ne se met pas en veille de lui-même. Vous pouvez toujours le mettre en veille.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Notices, minutes ahead:</source>
        <extracomment>Followed by a field holding minutes before the action, such as &quot;10, 1&quot;.</extracomment>
        <translation>Notifications, minutes avant&#xa0;:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Notices, minutes ahead</source>
        <extracomment>The accessible name of the field of minutes before the action at which notices show.</extracomment>
        <translation>Notifications, minutes avant</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A desktop notice shows this many minutes before a timer acts, once for each number (for example 10, 1). Empty: no notices.</source>
        <translation>Une notification du bureau s&apos;affiche ce nombre de minutes avant qu&apos;un minuteur agisse, une fois par nombre (par exemple 10, 1). Vide&#xa0;: aucune notification.</translation>
    </message>
</context>
<context>
    <name>halvane::CountdownTab</name>
    <message>
        <location filename="../src/app/countdown_tab.cpp" line="+10"/>
        <source>CountDown Timer</source>
        <translation>Compte à rebours</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CountDown timer</source>
        <translation>Compte à rebours</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Time</source>
        <comment>the duration to count down</comment>
        <translation>Durée</translation>
    </message>
</context>
<context>
    <name>halvane::CpuTimerTab</name>
    <message>
        <location filename="../src/app/cpu_timer_tab.cpp" line="+11"/>
        <source>CPU Timer</source>
        <translation>Minuteur CPU</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CPU timer</source>
        <translation>Minuteur CPU</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Time of minimal CPU using (minutes)</source>
        <translation>Durée de faible charge du processeur (minutes)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Maximal use of CPU (%)</source>
        <translation>Charge maximale du processeur (%)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The processor load cannot be read on this system: the CPU timer cannot fire.</source>
        <translation>La charge du processeur ne peut pas être lue sur ce système&#xa0;: le minuteur CPU ne peut pas se déclencher.</translation>
    </message>
</context>
<context>
    <name>halvane::DateTimerTab</name>
    <message>
        <location filename="../src/app/date_timer_tab.cpp" line="+12"/>
        <location line="+1"/>
        <source>Timer of system time</source>
        <translation>Date et heure</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Time</source>
        <comment>the time of day to act at</comment>
        <translation>Heure</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Date</source>
        <comment>the day to act on</comment>
        <translation>Date</translation>
    </message>
</context>
<context>
    <name>halvane::HotkeyEdit</name>
    <message>
        <location filename="../src/widgets/hotkey_edit.cpp" line="+43"/>
        <source>Hold Ctrl, Alt or %1 with the key</source>
        <extracomment>beside a hotkey field given a key without a modifier; %1 is the logo key (Super, Win)</extracomment>
        <translation>Maintenez Ctrl, Alt ou %1 avec la touche</translation>
    </message>
</context>
<context>
    <name>halvane::MainStatusBar</name>
    <message>
        <location filename="../src/app/main_status_bar.cpp" line="+53"/>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>CPU Usage</source>
        <translation>Charge CPU</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>%1 in</source>
        <comment>the action a timer counts towards, before its time left: Power off in</comment>
        <translation>%1 dans</translation>
    </message>
</context>
<context>
    <name>halvane::MainWindow</name>
    <message>
        <location filename="../src/app/main_window.cpp" line="+122"/>
        <source>Options</source>
        <comment>the tab of the program&apos;s settings</comment>
        <translation>Options</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Halvane goes on running: this desktop has no notification area, so the window waits in the window list. Starting Halvane again also brings it back, as does a tray.</source>
        <translation>Halvane continue de tourner&#xa0;: ce bureau n&apos;a pas de zone de notification, la fenêtre attend donc dans la liste des fenêtres. Relancer Halvane la fait aussi revenir, tout comme une zone de notification.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <comment>forgets the changes since the last Apply</comment>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Help</source>
        <comment>the menu</comment>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Reference</source>
        <comment>the help pages</comment>
        <translation>&amp;Rubriques d&apos;aide</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Send e-mail to support</source>
        <translation>Écrire au &amp;support</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Check for updates</source>
        <translation>Rechercher des &amp;mises à jour</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;About...</source>
        <translation>À &amp;propos...</translation>
    </message>
</context>
<context>
    <name>halvane::NoticesAhead</name>
    <message>
        <location filename="../src/app/notices_ahead.cpp" line="+60"/>
        <source>Halvane will %1 at %2, in 1 minute.</source>
        <extracomment>A desktop notice a minute before a timer acts. %1: what is planned (&quot;power off this computer&quot;), %2: the time (with the date when it is not today).</extracomment>
        <translation>Halvane va %1 à %2, dans 1 minute.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Halvane will %1 at %2, in %3 minutes.</source>
        <extracomment>A desktop notice before a timer acts. %1: what is planned (&quot;power off this computer&quot;), %2: the time (with the date when it is not today), %3: minutes from now (2 or more).</extracomment>
        <translation>Halvane va %1 à %2, dans %3 minutes.</translation>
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
        <translation>Préférences du programme </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Automatically load when Windows starts.</source>
        <extracomment>The program starts with the user&apos;s session, on any system.</extracomment>
        <translation>Lancer automatiquement à l&apos;ouverture de session.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Always start in system tray only.</source>
        <translation>Toujours démarrer dans la zone de notification.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Display the left time.</source>
        <extracomment>Shows the small window with the time left while a timer runs.</extracomment>
        <translation>Afficher le temps restant.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Force open programs to close.</source>
        <translation>Forcer la fermeture des programmes ouverts.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show warning window before action.</source>
        <translation>Afficher un avertissement avant l&apos;action.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>HotKeys</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>On Wayland the desktop places every window: the time-left window does not open at its stored place, and the warning and the alarm clock may open behind other windows.</source>
        <translation>Sous Wayland, le bureau place chaque fenêtre&#xa0;: la fenêtre du temps restant ne s&apos;ouvre pas à sa place enregistrée, et l&apos;avertissement et le réveil peuvent s&apos;ouvrir derrière d&apos;autres fenêtres.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Drive to open</source>
        <comment>the CD drive whose door a hotkey opens</comment>
        <translation>Lecteur à ouvrir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Drive to close</source>
        <comment>the CD drive whose door a hotkey closes</comment>
        <translation>Lecteur à fermer</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Help: Options</source>
        <comment>the tab&apos;s picture that opens its help page</comment>
        <translation>Aide&#xa0;: Options</translation>
    </message>
</context>
<context>
    <name>halvane::SideBar</name>
    <message>
        <location filename="../src/app/side_bar.cpp" line="+31"/>
        <source>arrow</source>
        <comment>the glyph beside a side bar section&apos;s header that shows whether it is open</comment>
        <translation>flèche</translation>
    </message>
    <message>
        <location line="+72"/>
        <source> Help</source>
        <comment>the side bar&apos;s section header</comment>
        <translation> Aide</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Help for this tab</source>
        <translation>Aide sur cet onglet</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Reference</source>
        <translation>Rubriques d&apos;aide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About programm...</source>
        <translation>À propos...</translation>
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
        <translation>Mises à jour</translation>
    </message>
    <message>
        <location line="+20"/>
        <source> Quick start, to sleep</source>
        <translation> Démarrage rapide</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>in 15 minuts</source>
        <extracomment>a quick-start preset: a countdown of this length (the English spelling is not to be copied)</extracomment>
        <translation>dans 15 minutes</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>in 30 minuts</source>
        <translation>dans 30 minutes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>in 1 hour</source>
        <translation>dans 1 heure</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>in 2 hours</source>
        <translation>dans 2 heures</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>in 3 hours</source>
        <translation>dans 3 heures</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>in 4 hours</source>
        <translation>dans 4 heures</translation>
    </message>
</context>
<context>
    <name>halvane::StayAwake</name>
    <message>
        <location filename="../src/app/stay_awake.cpp" line="+44"/>
        <source>Halvane will %1 once the processor is idle</source>
        <extracomment>Why the computer is kept awake; %1: what is planned (&quot;power off this computer&quot;).</extracomment>
        <translation>Halvane va %1 dès que le processeur sera inactif</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Halvane will %1 at %2</source>
        <extracomment>Why the computer is kept awake; %1: what is planned (&quot;power off this computer&quot;), %2: the time, with the date when it is not today.</extracomment>
        <translation>Halvane va %1 à %2</translation>
    </message>
</context>
<context>
    <name>halvane::SystemScheduleView</name>
    <message>
        <location filename="../src/app/system_schedule_view.cpp" line="+34"/>
        <source>Cancel it</source>
        <extracomment>A button beside &quot;The system will power off at 22:00&quot; in the status bar.</extracomment>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel the system&apos;s shutdown</source>
        <extracomment>The accessible name of the button that cancels the system&apos;s own scheduled shutdown.</extracomment>
        <translation>Annuler l&apos;arrêt programmé du système</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The system will power off at %1</source>
        <extracomment>The system&apos;s own scheduled shutdown (`shutdown`); %1: the time.</extracomment>
        <translation>Le système va s&apos;éteindre à %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The system will restart at %1</source>
        <extracomment>The system&apos;s own scheduled restart (`shutdown -r`); %1: the time.</extracomment>
        <translation>Le système va redémarrer à %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The system will halt at %1</source>
        <extracomment>The system&apos;s own scheduled halt (`shutdown -H`); %1: the time.</extracomment>
        <translation>Le système va s&apos;arrêter (halt) à %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The system will shut down at %1</source>
        <extracomment>The system&apos;s own scheduled shutdown of another kind; %1: the time.</extracomment>
        <translation>Le système va s&apos;arrêter à %1</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>The system&apos;s scheduled shutdown was not cancelled: %1.</source>
        <extracomment>%1: why the system did not cancel its scheduled shutdown, in plain words.</extracomment>
        <translation>L&apos;arrêt programmé du système n&apos;a pas été annulé&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>halvane::TimeLeftWindow</name>
    <message>
        <location filename="../src/schedulers/time_left_window.cpp" line="+33"/>
        <source>Time left</source>
        <translation>Temps restant</translation>
    </message>
</context>
<context>
    <name>halvane::TipWindow</name>
    <message>
        <location filename="../src/dialogs/tip_window.cpp" line="+40"/>
        <source>Tip of day</source>
        <translation>Astuce du jour</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Did you now?</source>
        <comment>the tip&apos;s heading: did you know?</comment>
        <translation>Le saviez-vous&#xa0;?</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Show tips at startup</source>
        <translation>Afficher au démarrage</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Next Tip</source>
        <translation>Suivante</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Close</source>
        <comment>closes the window</comment>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>halvane::TrayPostpone</name>
    <message>
        <location filename="../src/app/tray_postpone.cpp" line="+14"/>
        <source>Postpone &amp;by 15 minutes</source>
        <extracomment>A line of the tray menu while a timer counts; the letter after &amp; picks it from the keyboard.</extracomment>
        <translation>R&amp;eporter de 15 minutes</translation>
    </message>
</context>
<context>
    <name>halvane::TriggerDoors</name>
    <message>
        <location filename="../src/app/trigger_doors.cpp" line="+156"/>
        <source>This system does not tell when the keyboard and mouse were last used.</source>
        <translation>Ce système n&apos;indique pas quand le clavier et la souris ont été utilisés pour la dernière fois.</translation>
    </message>
</context>
<context>
    <name>halvane::TriggerTab</name>
    <message>
        <location filename="../src/app/trigger_tab.cpp" line="+16"/>
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Start</source>
        <comment>starts the tab&apos;s timer</comment>
        <translation>Démarrer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop</source>
        <comment>stops every timer</comment>
        <translation>Arrêter</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Help</source>
        <comment>a button that opens the tab&apos;s help page</comment>
        <translation>Aide</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Help: %1</source>
        <comment>the picture that opens the help page of a tab, by its caption</comment>
        <translation>Aide&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>halvane::WarningWindow</name>
    <message>
        <location filename="../src/schedulers/warning_window.cpp" line="+50"/>
        <location line="+7"/>
        <source>Warning!</source>
        <translation>Attention&#xa0;!</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Run now</source>
        <comment>runs the action at once</comment>
        <translation>Exécuter maintenant</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stop action</source>
        <translation>Annuler l&apos;action</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Action will be executed in 1 second</source>
        <translation>L&apos;action sera exécutée dans 1 seconde</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Action will be executed in %n seconds</source>
        <comment>the seconds left; 1 has a sentence of its own</comment>
        <translation>
            <numerusform>L&apos;action sera exécutée dans %n seconde</numerusform>
            <numerusform>L&apos;action sera exécutée dans %n secondes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>halvane::WhenDoneTab</name>
    <message>
        <location filename="../src/app/when_done_tab.cpp" line="+56"/>
        <source>When done</source>
        <extracomment>the tab of the triggers that wait for work to end (a program, downloads, the user)</extracomment>
        <translation>À la fin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Run the action when</source>
        <translation>Exécuter l&apos;action quand</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A program ends:</source>
        <translation>Un programme se termine&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a program&apos;s name or process id, or pick one</source>
        <translation>nom ou identifiant de processus d&apos;un programme, ou choisissez-en un</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Program</source>
        <translation>Programme</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Network below (KB/s):</source>
        <translation>Réseau sous (Ko/s)&#xa0;:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Disks below (MB/s):</source>
        <translation>Disques sous (Mo/s)&#xa0;:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No input for (min):</source>
        <translation>Aucune saisie depuis (min)&#xa0;:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>CPU at or below (%):</source>
        <translation>Charge CPU au plus (%)&#xa0;:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Hold all for (min):</source>
        <translation>Toutes réunies pendant (min)&#xa0;:</translation>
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
        <translation>Il est terminé.</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n process(es) still running</source>
        <extracomment>how many processes of the program waited for still run</extracomment>
        <translation>
            <numerusform>%n processus encore en cours</numerusform>
            <numerusform>%n processus encore en cours</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 KB/s</source>
        <translation>%1&#xa0;Ko/s</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 MB/s</source>
        <translation>%1&#xa0;Mo/s</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>idle %1</source>
        <translation>inactif&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 %</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>held %1</source>
        <extracomment>how long the measured conditions have held together, as 00:01:30</extracomment>
        <translation>réunies&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>halvane::platform::PortalHotkeys</name>
    <message>
        <location filename="../src/platform/linux/portal_hotkeys.cpp" line="+78"/>
        <source>not assigned</source>
        <comment>global keys the desktop gave a shortcut: none</comment>
        <translation>non attribué</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This desktop hands out global keys itself: it may ask you first, and it may give other keys than those chosen here. The keys it gave are shown beside each row.</source>
        <translation>Ce bureau attribue lui-même les touches globales&#xa0;: il peut d&apos;abord vous le demander, et donner d&apos;autres touches que celles choisies ici. Les touches attribuées sont affichées à côté de chaque ligne.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Hotkey %1</source>
        <comment>a global key by its number</comment>
        <translation>Raccourci %1</translation>
    </message>
</context>
</TS>
