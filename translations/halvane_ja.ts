<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>ActionButtons</name>
    <message>
        <location filename="../src/actions/action_kind.h" line="+69"/>
        <source>Power off</source>
        <translation>シャットダウン</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Restart</source>
        <translation>再起動</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Log off</source>
        <translation>ログオフ</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Suspend</source>
        <translation>サスペンド</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Hibernate</source>
        <translation>休止状態</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Power off monitor</source>
        <translation>モニターの電源オフ</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Alarm clock</source>
        <translation>アラーム</translation>
    </message>
</context>
<context>
    <name>ActionNames</name>
    <message>
        <location line="-96"/>
        <source>Power off</source>
        <translation>シャットダウン</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Reboot</source>
        <translation>再起動</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Log off</source>
        <translation>ログオフ</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Suspend</source>
        <translation>サスペンド</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Hibernate</source>
        <translation>休止状態</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Power off monitor</source>
        <translation>モニターの電源オフ</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Alarm clock</source>
        <translation>アラーム</translation>
    </message>
</context>
<context>
    <name>ArmRefusal</name>
    <message>
        <location filename="../src/engine/arming.cpp" line="+20"/>
        <source>Tick at least one condition to wait for.</source>
        <translation>待つ条件を少なくとも 1 つチェックしてください。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is not running: there is no end to wait for.</source>
        <extracomment>%1 is a program&apos;s name or process id</extracomment>
        <translation>%1 は実行されていません: 終了を待つ対象がありません。</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../src/app/command_line.cpp" line="+178"/>
        <source>Unknown option %1.</source>
        <translation>不明なオプション %1 です。</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>--%1 is given more than once.</source>
        <translation>--%1 が複数回指定されています。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 and %2 cannot be combined.</source>
        <translation>%1 と %2 は同時に指定できません。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unexpected argument %1.</source>
        <translation>予期しない引数 %1 です。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Quote the date and time of --at, as in --at %1.</source>
        <translation> --at の日時は --at %1 のように引用符で囲んでください。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>--for goes with --when-ends, --when-net-below, --when-disk-below, --when-away or --below.</source>
        <translation>--for は --when-ends、--when-net-below、--when-disk-below、--when-away、--below のいずれかと一緒に指定します。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--action goes with --in, --at or --when-idle.</source>
        <translation>--action は --in、--at、--when-idle のいずれかと一緒に指定します。</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>--in: %1 is not a duration; write for example %2.</source>
        <translation>--in: %1 は時間の長さではありません。例えば %2 のように指定してください。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--in: %1 has minutes or seconds over 59 after a larger unit; write for example 2h39m.</source>
        <translation>--in: %1 は大きい単位の後の分または秒が 59 を超えています。例えば 2h39m のように指定してください。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--in: %1 is too long (at most %2; use --at).</source>
        <translation>--in: %1 は長すぎます (最大 %2。--at を使ってください)。</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>--at: %1 is not a date and time of the form &quot;YYYY-MM-DD HH:MM[:SS]&quot;.</source>
        <translation>--at: %1 は &quot;YYYY-MM-DD HH:MM[:SS]&quot; 形式の日時ではありません。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--at: %1 is no date and time of the calendar.</source>
        <translation>--at: %1 は暦に存在しない日時です。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--at: %1 does not exist in the local time zone (the clocks skip it).</source>
        <translation>--at: %1 はローカルのタイムゾーンに存在しません (時計がその時刻を飛ばします)。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>--at: %1 lies outside the dates Halvane can show (%2 to %3).</source>
        <translation>--at: %1 は Halvane が表示できる日付 (%2 から %3) の範囲外です。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--at: %1 has already passed.</source>
        <translation>--at: %1 は既に過ぎています。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--at: %1 is less than two seconds ahead.</source>
        <translation>--at: %1 まで 2 秒もありません。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--at: %1 lies too far ahead.</source>
        <translation>--at: %1 は先すぎます。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>--when-idle needs --below PERCENT.</source>
        <translation>--when-idle には --below PERCENT が必要です。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--when-idle: %1 is not a number of minutes from %2 to %3.</source>
        <translation>--when-idle: %1 は %2 から %3 までの分数ではありません。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>--below: %1 is not a percentage from %2 to %3.</source>
        <translation>--below: %1 は %2 から %3 までのパーセント値ではありません。</translation>
    </message>
    <message>
        <location filename="../src/app/command_line_client.cpp" line="+24"/>
        <source>on this system the command line cannot reach a running Halvane.</source>
        <translation>このシステムでは、コマンドラインから実行中の Halvane に接続できません。</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Halvane is not running; there is nothing to postpone.</source>
        <translation>Halvane は実行されていません。延期するものはありません。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Halvane is not running; %1 was not run.</source>
        <comment>the action&apos;s name, as --now gave it</comment>
        <translation>Halvane は実行されていません。%1 は実行されませんでした。</translation>
    </message>
    <message>
        <location filename="../src/app/main.cpp" line="+64"/>
        <source>Try &apos;halvane --help&apos; for more information.</source>
        <translation>詳しくは &apos;halvane --help&apos; を実行してください。</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>&quot;halvane %1&quot; was not carried out</source>
        <comment>the command line&apos;s arguments</comment>
        <translation>&quot;halvane %1&quot; は実行されませんでした</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Halvane is running, but the command line cannot reach it.</source>
        <translation>Halvane は実行中ですが、コマンドラインから接続できません。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Halvane is already running but does not answer.</source>
        <translation>Halvane は既に実行中ですが、応答しません。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Halvane is already running but does not answer: %1.</source>
        <comment>why, in words for developers</comment>
        <translation>Halvane は既に実行中ですが、応答しません: %1。</translation>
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
        <translation>使い方: halvane [--in DURATION | --at &quot;YYYY-MM-DD HH:MM[:SS]&quot; |
                --when-idle MINUTES --below PERCENT] [--action NAME]
       halvane --now NAME | --postpone DURATION | --status | --stop | --help |
               --version

オプションなしでは、Halvane は通知領域で起動するか、実行中の Halvane の
ウィンドウを前面に出します。トリガーを指定すると、実行中の Halvane が
タブの「開始」ボタンと同じようにそれを開始します。Halvane が実行されて
いなければ、そのトリガーを設定した状態で Halvane が起動します。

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
        <translation>トリガー:
  --in DURATION         DURATION をカウントダウン (1 秒から 23:59:59 まで):
                        90 または 90s (秒)、45m、1h30m、1h30m15s、01:30:00
  --at &quot;YYYY-MM-DD HH:MM[:SS]&quot;
                        このローカル日時に操作を実行
  --when-idle MINUTES --below PERCENT
                        CPU 負荷が MINUTES 分間 (1～100) PERCENT (1～100)
                        以下のままだったら操作を実行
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
  --when-away MIN, --below PERCENT (--when-idle なし) [--for MIN]
                        指定したすべての条件が満たされたら操作を実行: プロ
                        グラム (そのすべてのプロセス) またはプロセスが終了、
                        ネットワークまたはディスクの転送量が KBPS KB/s また
                        は MBPS MB/s 未満、MIN 分間キーボードとマウスに誰も
                        触れていない、CPU 負荷が PERCENT 以下。測定する条件
                        は --for 分間 (1～999、既定は 1) 同時に満たされること
</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>  --action NAME         poweroff (the default), reboot, logoff, suspend, hibernate,
                        monitor-off or alarm-clock

</source>
        <translation>  --action NAME         poweroff (既定)、reboot、logoff、suspend、hibernate、
                        monitor-off、alarm-clock のいずれか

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
        <translation>コマンド:
  --now NAME            実行中の Halvane で操作 NAME をすぐに実行 (トレイ
                        メニューと同じ。デスクトップのキーボードショート
                        カットが実行するもの)。Halvane が実行されていなけ
                        れば何もしない
  --status              実行中のトリガー、その操作と残り時間を
                        &quot;countdown poweroff 00:12:31&quot; のように、または
                        &quot;none&quot; と表示
  --stop                タブの「停止」ボタンと同じく、すべてのトリガーを停止
  --postpone DURATION   実行中のタイマーの時刻を DURATION だけ遅らせる
                        (1 秒から 24 時間まで): 15m、90s、1h、01:30:00
  -h, --help            このヘルプを表示
  -v, --version         バージョンを表示

終了ステータス: 0 完了、1 実行中の Halvane が要求を拒否したか接続できな
かった、2 引数が不正。
</translation>
    </message>
</context>
<context>
    <name>Countdown</name>
    <message>
        <location filename="../src/engine/countdown_trigger.cpp" line="+11"/>
        <source>A countdown of 00:00:00 would act at once, without a warning.

Set a time of at least one second. To act at once, use the tray menu.</source>
        <translation>00:00:00 のカウントダウンでは、警告なしにすぐ操作が実行されます。

1 秒以上の時間を設定してください。すぐに実行するには、トレイメニューを使ってください。</translation>
    </message>
</context>
<context>
    <name>Credits</name>
    <message>
        <location filename="../src/dialogs/credits_scroll.cpp" line="+20"/>
        <source>(c) Halvane developers</source>
        <translation>(c) Halvane 開発者</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use at your own risk.</source>
        <translation>自己責任でご使用ください。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Main programmer:</source>
        <translation>メインプログラマー:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Halvane lead</source>
        <translation>Halvane リーダー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Programmers:</source>
        <translation>プログラマー:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shell and windows</source>
        <translation>シェルとウィンドウ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power and hotkeys</source>
        <translation>電源とホットキー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Timers and settings</source>
        <translation>タイマーと設定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Main tester:</source>
        <translation>メインテスター:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The test lead</source>
        <translation>テストリーダー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Testers:</source>
        <translation>テスター:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Desktop test crew</source>
        <translation>デスクトップテストチーム</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Windows test crew</source>
        <translation>Windows テストチーム</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Accessibility crew</source>
        <translation>アクセシビリティチーム</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Special thanks:</source>
        <translation>スペシャルサンクス:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Everyone who reports</source>
        <extracomment>The thanks run over three rows: &quot;Everyone who reports / bugs and asks for / new features.&quot;</extracomment>
        <translation>バグを報告し、</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>bugs and asks for</source>
        <translation>新機能を提案してくださる</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>new features.</source>
        <translation>すべての皆さん。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Version %1</source>
        <translation>バージョン %1</translation>
    </message>
</context>
<context>
    <name>DateTimer</name>
    <message>
        <location filename="../src/engine/date_trigger.cpp" line="+10"/>
        <source>The chosen date and time have already passed.</source>
        <translation>選択した日時は既に過ぎています。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The chosen date and time do not exist in the local time zone (the clocks skip them).</source>
        <translation>選択した日時はローカルのタイムゾーンに存在しません (時計がその時刻を飛ばします)。</translation>
    </message>
</context>
<context>
    <name>DesktopAutorun</name>
    <message>
        <location filename="../src/platform/linux/desktop_autorun.cpp" line="+115"/>
        <source>it is a link that leads round in a circle</source>
        <translation>循環するリンクです</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+27"/>
        <source>it cannot be read (%1)</source>
        <translation>読み込めません (%1)</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>it is not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+21"/>
        <source>it is larger than %1 KiB</source>
        <translation>%1 KiB より大きいです</translation>
    </message>
    <message>
        <location line="+139"/>
        <source>The autostart entry %1 was left alone: %2. Halvane does not change it, so &quot;Automatically load when Windows starts.&quot; has no effect until that entry is removed.</source>
        <translation>自動起動エントリ %1 は変更されませんでした: %2。Halvane はこれを変更しないため、そのエントリが削除されるまで「ログイン時に自動的に起動する。」は効果がありません。</translation>
    </message>
</context>
<context>
    <name>FallbackHotkeys</name>
    <message>
        <location filename="../src/platform/linux/fallback_hotkeys.cpp" line="+65"/>
        <source>not assigned</source>
        <comment>global keys the desktop gave a shortcut: none</comment>
        <translation>未割り当て</translation>
    </message>
</context>
<context>
    <name>GnomeShortcutHotkeys</name>
    <message>
        <location filename="../src/platform/linux/gnome_shortcut_hotkeys.cpp" line="+120"/>
        <source>GNOME lets no program take global keys: the ticked rows are GNOME keyboard shortcuts named &quot;Halvane: ...&quot; while Halvane runs.</source>
        <translation>GNOME ではプログラムがグローバルキーを使えません。Halvane の実行中は、チェックした行が「Halvane: ...」という名前の GNOME のキーボードショートカットになります。</translation>
    </message>
</context>
<context>
    <name>HotkeyBinding</name>
    <message>
        <location filename="../src/app/hotkey_binding.cpp" line="+67"/>
        <source>Desktop keys: %1</source>
        <comment>the keys the desktop gave a hotkey row</comment>
        <translation>デスクトップのキー: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Not taken by this desktop</source>
        <translation>このデスクトップで使用できません</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In use by another program</source>
        <translation>他のプログラムが使用中です</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Hotkeys need an X11 session</source>
        <translation>ホットキーには X11 セッションが必要です</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Same keys as %1</source>
        <comment>another hotkey row: Same keys as Power off</comment>
        <translation>「%1」と同じキーです</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Not applied yet</source>
        <comment>beside a hotkey field changed since the last Apply</comment>
        <translation>まだ適用されていません</translation>
    </message>
</context>
<context>
    <name>HotkeyRows</name>
    <message>
        <location filename="../src/actions/action_kind.h" line="-88"/>
        <source>Power off HotKey</source>
        <translation>シャットダウン ホットキー</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Rebot HotKey</source>
        <extracomment>The reboot&apos;s hotkey row; the English caption&apos;s spelling is not to be copied.</extracomment>
        <translation>再起動 ホットキー</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Log off HotKey</source>
        <translation>ログオフ ホットキー</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Suspend HotKey</source>
        <translation>サスペンド ホットキー</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Hibernate HotKey</source>
        <translation>休止状態 ホットキー</translation>
    </message>
    <message>
        <location filename="../src/actions/hotkey_rows.h" line="+59"/>
        <source>Open CDROM</source>
        <translation>CD-ROM を開く</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open CD-ROM door</source>
        <translation>CD-ROM のトレイを開く</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close CDROM</source>
        <translation>CD-ROM を閉じる</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close CD-ROM door</source>
        <translation>CD-ROM のトレイを閉じる</translation>
    </message>
    <message>
        <location filename="../src/app/hotkey_binding.cpp" line="-13"/>
        <source> HotKey</source>
        <comment>the words the power rows&apos; captions end in, left out where another row names one: Same keys as Power off</comment>
        <translation> ホットキー</translation>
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
        <translation>Clear</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Caps Lock</source>
        <translation>Caps Lock</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Space</source>
        <translation>スペース</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Page Up</source>
        <translation>Page Up</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Page Down</source>
        <translation>Page Down</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>End</source>
        <translation>End</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Up</source>
        <translation>上</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Down</source>
        <translation>下</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print Screen</source>
        <translation>Print Screen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ins</source>
        <translation>Ins</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Application</source>
        <translation>アプリケーション</translation>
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
        <translation>Num Del</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Num /</source>
        <translation>Num /</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Num Lock</source>
        <translation>Num Lock</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scroll Lock</source>
        <translation>Scroll Lock</translation>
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
        <translation>キー 0x%1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>None</source>
        <extracomment>a hotkey field without a combination</extracomment>
        <translation>なし</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shift</source>
        <translation>Shift</translation>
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
        <translation>このデスクトップではプログラムがグローバルキーを使えません。</translation>
    </message>
</context>
<context>
    <name>Notices</name>
    <message>
        <location filename="../src/platform/linux/freedesktop_notices.cpp" line="+59"/>
        <source>Open Halvane</source>
        <comment>the action of a click on a notice</comment>
        <translation>Halvane を開く</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Postpone 15 minutes</source>
        <comment>a button on a notice before an action</comment>
        <translation>15 分延期</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <comment>a button on a notice: stop the timer</comment>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>OpenTarget</name>
    <message>
        <location filename="../src/dialogs/open_target.cpp" line="+68"/>
        <source>%1 could not be opened: no program to show it was found.</source>
        <comment>a web address, a help page&apos;s file or an e-mail address</comment>
        <translation>%1 を開けませんでした: 表示するプログラムが見つかりません。</translation>
    </message>
</context>
<context>
    <name>Plans</name>
    <message>
        <location filename="../src/actions/action_kind.h" line="-72"/>
        <source>a power off</source>
        <comment>an action in a sentence: a power off is planned</comment>
        <translation>シャットダウン</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the power off</source>
        <comment>an action in a sentence: the power off planned</comment>
        <translation>シャットダウン</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>a reboot</source>
        <comment>an action in a sentence: a reboot is planned</comment>
        <translation>再起動</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the reboot</source>
        <comment>an action in a sentence: the reboot planned</comment>
        <translation>再起動</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>a log off</source>
        <comment>an action in a sentence: a log off is planned</comment>
        <translation>ログオフ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the log off</source>
        <comment>an action in a sentence: the log off planned</comment>
        <translation>ログオフ</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>a suspend</source>
        <comment>an action in a sentence: a suspend is planned</comment>
        <translation>サスペンド</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the suspend</source>
        <comment>an action in a sentence: the suspend planned</comment>
        <translation>サスペンド</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>a hibernation</source>
        <comment>an action in a sentence: a hibernation is planned</comment>
        <translation>休止状態への移行</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the hibernation</source>
        <comment>an action in a sentence: the hibernation planned</comment>
        <translation>休止状態への移行</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>the monitor power off</source>
        <comment>an action in a sentence: the monitor power off is planned</comment>
        <translation>モニターの電源オフ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the monitor power off</source>
        <comment>an action in a sentence: the monitor power off planned</comment>
        <translation>モニターの電源オフ</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>an alarm</source>
        <comment>an action in a sentence: an alarm is planned</comment>
        <translation>アラーム</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the alarm</source>
        <comment>an action in a sentence: the alarm planned</comment>
        <translation>アラーム</translation>
    </message>
    <message>
        <location filename="../src/app/armed_plans.cpp" line="+85"/>
        <source>Quit</source>
        <comment>the Exit question&apos;s button that quits</comment>
        <translation>終了</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keep running</source>
        <comment>the Exit question&apos;s button that changes nothing</comment>
        <translation>実行を続ける</translation>
    </message>
    <message>
        <location filename="../src/app/plan_texts.cpp" line="+65"/>
        <source>%1 is planned for %2.</source>
        <comment>the action (a power off), then the moment</comment>
        <translation>%2 に%1が予定されています。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is planned when the work is done.</source>
        <comment>the action (a power off)</comment>
        <translation>作業が終わったときの%1が予定されています。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is planned when the CPU stays idle.</source>
        <comment>the action (a power off)</comment>
        <translation>CPU がアイドル状態になったときの%1が予定されています。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Quit and cancel it?</source>
        <translation>終了して取り消しますか?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit and cancel them?</source>
        <translation>終了してすべて取り消しますか?</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 at %2</source>
        <comment>the tray icon&apos;s tooltip: Power off at 23:40</comment>
        <translation>%2 に%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 when the work is done</source>
        <comment>the tray icon&apos;s tooltip: Suspend when the work is done</comment>
        <translation>作業完了時に%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 when the CPU is idle</source>
        <comment>the tray icon&apos;s tooltip: Suspend when the CPU is idle</comment>
        <translation>CPU アイドル時に%1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 planned for %2 did not happen: Halvane was ended.</source>
        <comment>the action (the power off), then the moment</comment>
        <translation>%2 に予定されていた%1は実行されませんでした: Halvane が終了しました。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 planned for when the work is done did not happen: Halvane was ended.</source>
        <comment>the action (the power off)</comment>
        <translation>作業が終わったときに予定されていた%1は実行されませんでした: Halvane が終了しました。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 planned for when the CPU stays idle did not happen: Halvane was ended.</source>
        <comment>the action (the power off)</comment>
        <translation>CPU がアイドル状態になったときに予定されていた%1は実行されませんでした: Halvane が終了しました。</translation>
    </message>
</context>
<context>
    <name>Postpone</name>
    <message>
        <location filename="../src/app/postpone.cpp" line="+12"/>
        <source>A postponement of 0 seconds moves nothing: give at least 1 second.</source>
        <translation>0 秒の延期では何も変わりません: 1 秒以上を指定してください。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A timer is postponed by at most 24 hours (%1 seconds) at once; %2 seconds is longer.</source>
        <translation>タイマーの延期は一度に最長 24 時間 (%1 秒) です。%2 秒はそれを超えています。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>No timer is counting towards a moment, so there is nothing to postpone (the CPU timer waits for an idle processor, not for a moment).</source>
        <translation>特定の時刻に向けてカウントしているタイマーがないため、延期するものはありません (CPU タイマーは時刻ではなくプロセッサーのアイドルを待ちます)。</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>--postpone: %1 is not a duration; write for example 15m, 90s, 1h or 01:30:00.</source>
        <extracomment>%1 is what was typed after --postpone.</extracomment>
        <translation>--postpone: %1 は時間の長さではありません。例えば 15m、90s、1h、01:30:00 のように指定してください。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--postpone: %1 has minutes or seconds over 59 after a larger unit; write for example 1h30m.</source>
        <translation>--postpone: %1 では、大きい単位の後の分または秒が 59 を超えています。例えば 1h30m のように指定してください。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>--postpone: %1 is longer than 24 hours, the most a timer is postponed by at once.</source>
        <translation>--postpone: %1 は 24 時間を超えています。タイマーを一度に延期できるのは 24 時間までです。</translation>
    </message>
</context>
<context>
    <name>PowerMessages</name>
    <message>
        <location filename="../src/actions/action_kind.h" line="-96"/>
        <source>power off this computer</source>
        <translation>このコンピューターをシャットダウンする</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>restart this computer</source>
        <translation>このコンピューターを再起動する</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>log you off</source>
        <translation>ログオフする</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>suspend this computer</source>
        <translation>このコンピューターをサスペンドする</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>hibernate this computer</source>
        <translation>このコンピューターを休止状態にする</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>power off the monitor</source>
        <translation>モニターの電源をオフにする</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>ring the alarm clock</source>
        <translation>アラームを鳴らす</translation>
    </message>
    <message>
        <location filename="../src/actions/power_messages.cpp" line="+30"/>
        <source>this computer does not support it</source>
        <translation>このコンピューターはこの操作に対応していません</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the system does not allow you to do it</source>
        <translation>システムがこの操作を許可していません</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is blocked by %1</source>
        <comment>the programs that block the action</comment>
        <translation>%1 によってブロックされています</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the system&apos;s power service (systemd-logind) is not running</source>
        <translation>システムの電源サービス (systemd-logind) が実行されていません</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the system&apos;s power service did not answer</source>
        <translation>システムの電源サービスが応答しませんでした</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the system cannot tell which login session to end</source>
        <translation>終了するログインセッションをシステムが特定できません</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the system answered &quot;%1&quot;</source>
        <comment>the system&apos;s error message</comment>
        <translation>システムの応答: &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Choose another action.</source>
        <translation>別の操作を選んでください。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ask the administrator of this computer to allow it, or choose another action.</source>
        <translation>このコンピューターの管理者に許可を求めるか、別の操作を選んでください。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Close that program or let it finish its work, then try again.</source>
        <translation>そのプログラムを閉じるか作業の完了を待ってから、もう一度お試しください。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Use the desktop&apos;s own menu instead.</source>
        <translation>代わりにデスクトップのメニューを使ってください。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Try again in a moment.</source>
        <translation>しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Log off from the desktop&apos;s own menu instead.</source>
        <translation>代わりにデスクトップのメニューからログオフしてください。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Try again, or use the desktop&apos;s own menu instead.</source>
        <translation>もう一度試すか、代わりにデスクトップのメニューを使ってください。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Halvane cannot %1: %2.</source>
        <comment>the action (power off this computer), then the reason</comment>
        <translation>Halvane は%1ことができません: %2。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Halvane could not %1: %2.</source>
        <comment>the action (log you off), then the reason</comment>
        <translation>Halvane は%1ことができませんでした: %2。</translation>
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
        <translation>値 %1\%2 を保存できません</translation>
    </message>
    <message>
        <location filename="../src/platform/linux/registry_text_format.cpp" line="+93"/>
        <source>line %1: %2</source>
        <comment>a line of the settings file, what is wrong with it</comment>
        <translation>%1 行目: %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1, and 1 more line</source>
        <comment>the first unreadable line of the settings file</comment>
        <translation>%1、ほか 1 行</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%1, and %n more lines</source>
        <comment>the first unreadable line of the settings file</comment>
        <extracomment>Always two or more lines; %1 describes the first unreadable line.</extracomment>
        <translation>
            <numerusform>%1、ほか %n 行</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/platform/registry_operations.h" line="+90"/>
        <source>the key cannot be created</source>
        <translation>キーを作成できません</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the value cannot be written</source>
        <translation>値を書き込めません</translation>
    </message>
    <message>
        <location filename="../src/settings/value_batch.cpp" line="+13"/>
        <source>the registry</source>
        <comment>where the settings are saved: The settings could not be saved in the registry: ...</comment>
        <translation>レジストリ</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>an unknown error</source>
        <translation>不明なエラー</translation>
    </message>
</context>
<context>
    <name>RegistryFile</name>
    <message>
        <location filename="../src/platform/linux/registry_file_cache.cpp" line="+83"/>
        <source>it cannot be read: %1</source>
        <comment>the system&apos;s error text</comment>
        <translation>読み込めません: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>it is not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The settings file %1 could not be read (%2), so Halvane started with the default settings. The file was kept as %3.</source>
        <translation>設定ファイル %1 を読み込めなかったため (%2)、Halvane は既定の設定で起動しました。ファイルは %3 として残してあります。</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>it has lines that cannot be read (%1) and no copy of it can be kept (%2)</source>
        <comment>the lines, then the system&apos;s error text</comment>
        <translation>読み込めない行があり (%1)、コピーも残せません (%2)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Some settings could not be read and were reset to their defaults (%1, %2). The original file was kept as %3.</source>
        <translation>一部の設定を読み込めなかったため、既定値に戻しました (%1、%2)。元のファイルは %3 として残してあります。</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>it is damaged (%1) and cannot be moved aside (%2)</source>
        <comment>the damage, then the system&apos;s error text</comment>
        <translation>壊れていて (%1)、別の場所に移せません (%2)</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>larger than %1 bytes</source>
        <comment>the settings file</comment>
        <translation>%1 バイトより大きい</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>it has lines that cannot be read (%1) and cannot be locked (%2)</source>
        <comment>the lines, then the system&apos;s error text</comment>
        <translation>読み込めない行があり (%1)、ロックできません (%2)</translation>
    </message>
</context>
<context>
    <name>SaveFailureNotice</name>
    <message>
        <location filename="../src/settings/save_failure_notice.cpp" line="+34"/>
        <source>The settings could not be saved in %1: %2. Halvane goes on with the settings as they are now and tries again at the next save.</source>
        <comment>where (a file&apos;s path, the registry), then why</comment>
        <translation>設定を %1 に保存できませんでした: %2。Halvane は現在の設定のまま動作を続け、次回の保存時に再試行します。</translation>
    </message>
</context>
<context>
    <name>ScriptClient</name>
    <message>
        <location filename="../src/platform/linux/dbus_script_client.cpp" line="+135"/>
        <source>Without a D-Bus session bus the command line cannot tell whether Halvane runs: %1.</source>
        <comment>why, in words for developers</comment>
        <translation>D-Bus セッションバスがないため、コマンドラインから Halvane が実行中かどうかを確認できません: %1。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Halvane runs, but there is no D-Bus session bus here, and the command line reaches it only over the session bus.</source>
        <translation>Halvane は実行中ですが、ここには D-Bus セッションバスがありません。コマンドラインはセッションバス経由でしか接続できません。</translation>
    </message>
    <message numerus="yes">
        <location line="+50"/>
        <source>Halvane runs, but it has not come onto the D-Bus session bus within %n seconds, and the command line reaches it only over the session bus.</source>
        <translation>
            <numerusform>Halvane は実行中ですが、%n 秒以内に D-Bus セッションバスに現れませんでした。コマンドラインはセッションバス経由でしか接続できません。</numerusform>
        </translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The running Halvane does not offer the scripting interface %1.</source>
        <comment>a D-Bus interface&apos;s name</comment>
        <translation>実行中の Halvane はスクリプトインターフェース %1 を提供していません。</translation>
    </message>
    <message numerus="yes">
        <location line="+11"/>
        <source>The running Halvane did not answer within %n seconds.</source>
        <translation>
            <numerusform>実行中の Halvane が %n 秒以内に応答しませんでした。</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/platform/windows/win_script_client.cpp" line="+58"/>
        <source>Halvane is running but does not take requests.</source>
        <translation>Halvane は実行中ですが、要求を受け付けません。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>No window for the answer could be made (error %1).</source>
        <comment>a system error code</comment>
        <translation>応答用のウィンドウを作成できませんでした (エラー %1)。</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Halvane is running but did not answer (error %1).</source>
        <comment>a system error code</comment>
        <translation>Halvane は実行中ですが、応答しませんでした (エラー %1)。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Halvane is running but did not take the request.</source>
        <translation>Halvane は実行中ですが、要求を受け付けませんでした。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Halvane&apos;s answer could not be read.</source>
        <translation>Halvane の応答を読み込めませんでした。</translation>
    </message>
</context>
<context>
    <name>ScriptCommands</name>
    <message>
        <location filename="../src/app/script_commands.cpp" line="+76"/>
        <source>A countdown of 0 seconds would act at once, without a warning: give at least 1 second, or run the action at once with RunNow (on the command line: --now ACTION).</source>
        <translation>0 秒のカウントダウンでは、警告なしにすぐ操作が実行されます。1 秒以上を指定するか、RunNow で操作をすぐに実行してください (コマンドラインでは --now ACTION)。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source> and </source>
        <comment>before the last name of a list</comment>
        <translation>、</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>, </source>
        <comment>between two names of a list</comment>
        <translation>、</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unknown action %1: the actions are %2.</source>
        <comment>what was given, the list</comment>
        <translation>不明な操作 %1 です。使える操作は %2 です。</translation>
    </message>
    <message>
        <location line="+103"/>
        <source>A countdown runs for at most 23:59:59 (%1 seconds); %2 seconds is longer: use StartAt for a later moment.</source>
        <translation>カウントダウンは最長 23:59:59 (%1 秒) です。%2 秒はそれより長いため、より後の時刻には StartAt を使ってください。</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The moment %1 seconds after 1970-01-01 00:00 UTC lies outside the dates Halvane can show (%2 to %3).</source>
        <translation>1970-01-01 00:00 UTC から %1 秒後の時刻は、Halvane が表示できる日付 (%2 から %3) の範囲外です。</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+85"/>
        <source>The date and time %1 have already passed.</source>
        <translation>日時 %1 は既に過ぎています。</translation>
    </message>
    <message>
        <location line="-82"/>
        <source>The date and time %1 are less than two seconds ahead: give a later moment.</source>
        <translation>日時 %1 まで 2 秒もありません。より後の時刻を指定してください。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The date and time %1 lie too far ahead: the timer counts at most %2 seconds.</source>
        <translation>日時 %1 は先すぎます。タイマーが数えられるのは最大 %2 秒です。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The CPU timer waits %1 to %2 minutes; %3 is out of range.</source>
        <translation>CPU タイマーの待ち時間は %1～%2 分です。%3 は範囲外です。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The CPU load limit goes from %1 to %2 percent; %3 is out of range.</source>
        <translation>CPU 負荷の上限は %1～%2 パーセントです。%3 は範囲外です。</translation>
    </message>
    <message>
        <location filename="../src/platform/windows/win_script_endpoint.cpp" line="+80"/>
        <source>The request could not be read.</source>
        <translation>要求を読み込めませんでした。</translation>
    </message>
</context>
<context>
    <name>SessionInputIdleness</name>
    <message>
        <location filename="../src/platform/linux/session_input_idleness.cpp" line="+102"/>
        <source>Nobody at the keyboard cannot be told here: neither the X11 display nor the desktop (GNOME&apos;s idle monitor, the screen saver service) says when input came last.</source>
        <translation>ここではキーボードの前に人がいるかどうかを判断できません: X11 ディスプレイもデスクトップ (GNOME のアイドルモニター、スクリーンセーバーサービス) も、最後の入力がいつだったかを知らせません。</translation>
    </message>
</context>
<context>
    <name>StatusBar</name>
    <message>
        <location filename="../src/schedulers/status_bar_updater.cpp" line="+123"/>
        <source>n/a</source>
        <comment>the CPU load panel when the load cannot be read</comment>
        <translation>該当なし</translation>
    </message>
</context>
<context>
    <name>SystemSchedule</name>
    <message>
        <location filename="../src/platform/linux/systemd_schedule.cpp" line="+153"/>
        <source>the system&apos;s login manager cannot be reached</source>
        <translation>システムのログインマネージャーに接続できません</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>nothing was scheduled any more</source>
        <translation>もう何も予定されていませんでした</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>you are not allowed to cancel it (it needs an administrator&apos;s password)</source>
        <translation>取り消す権限がありません (管理者のパスワードが必要です)</translation>
    </message>
</context>
<context>
    <name>TipOfDay</name>
    <message>
        <location filename="../src/dialogs/tip_of_day.cpp" line="+16"/>
        <source>If you precisely do not know, when it is necessary for you<byte value="xd"/>to execute shutdown, but the computer when performs work, strongly uses CPU then, use CPU timer. Action will be executed, if loading CPU will not exceed the level set by you in current of set time.</source>
        <extracomment>A hint of the tip of the day. The carriage return breaks the line; it may move or go.</extracomment>
        <translation>いつシャットダウンすればよいか正確にわからないが、
コンピューターが作業中に CPU を多く使う場合は、CPU タイマーを使ってください。設定した時間のあいだ CPU 負荷が設定したレベルを超えなければ、操作が実行されます。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>To avoid loss of not saved information it is necessary to use a shutdown mode «Hibernate». The all data will be saved and restored after Windows start.</source>
        <extracomment>A hint of the tip-of-the-day window.</extracomment>
        <translation>保存していない情報を失わないように、シャットダウン方法として「休止状態」を使ってください。すべてのデータが保存され、Windows の起動後に復元されます。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>You can use Hot keys for fast performance of action.</source>
        <extracomment>A hint of the tip-of-the-day window.</extracomment>
        <translation>ホットキーを使うと、操作をすばやく実行できます。</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <location filename="../src/actions/action_kind.h" line="-95"/>
        <source>&amp;Power off</source>
        <translation>シャットダウン(&amp;P)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Reboot</source>
        <translation>再起動(&amp;R)</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>&amp;Log off</source>
        <translation>ログオフ(&amp;L)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Suspend</source>
        <translation>サスペンド(&amp;S)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Hibernate</source>
        <translation>休止状態(&amp;H)</translation>
    </message>
    <message>
        <location filename="../src/app/tray_menu.h" line="+37"/>
        <source>R&amp;eference</source>
        <translation>リファレンス(&amp;E)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Tip of Day</source>
        <translation>今日のヒント(&amp;T)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Check updates</source>
        <translation>更新を確認(&amp;C)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send e&amp;mail to support</source>
        <translation>サポートにメールを送信(&amp;M)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;About...</source>
        <translation>バージョン情報(&amp;A)...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>St&amp;op timer</source>
        <translation>タイマーを停止(&amp;O)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
</context>
<context>
    <name>WhenDoneOptions</name>
    <message>
        <location filename="../src/app/when_done_options.cpp" line="+46"/>
        <source>--when-ends needs a program&apos;s name or a process id.</source>
        <translation>--when-ends にはプログラム名またはプロセス ID が必要です。</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>--%1: %2 is not a whole number.</source>
        <extracomment>%1 is an option such as --when-away, %2 what was given after it</extracomment>
        <translation>--%1: %2 は整数ではありません。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>--for: %1 is not a whole number of minutes.</source>
        <translation>--for: %1 は分単位の整数ではありません。</translation>
    </message>
</context>
<context>
    <name>WhenDoneRequest</name>
    <message>
        <location filename="../src/platform/when_done_request.cpp" line="+45"/>
        <source>&quot;program&quot; must be a text, the program&apos;s name.</source>
        <translation>&quot;program&quot; はテキスト (プログラム名) でなければなりません。</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Unknown condition &quot;%1&quot;: the conditions are program, pid, network_kbps, disk_mbps, away_minutes, cpu_percent and hold_minutes.</source>
        <extracomment>%1 is a key a script sent; the keys are not translated</extracomment>
        <translation>不明な条件 &quot;%1&quot; です。条件は program、pid、network_kbps、disk_mbps、away_minutes、cpu_percent、hold_minutes です。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&quot;%1&quot; must be a whole number.</source>
        <extracomment>%1 is a key a script sent</extracomment>
        <translation>&quot;%1&quot; は整数でなければなりません。</translation>
    </message>
</context>
<context>
    <name>WhenDoneScript</name>
    <message>
        <location filename="../src/app/when_done_script.cpp" line="+24"/>
        <source>%1 goes from %2 to %3; %4 is out of range.</source>
        <extracomment>%1 is a condition&apos;s key (not translated), %2 and %3 its bounds, %4 the value given</extracomment>
        <translation>%1 の範囲は %2 から %3 までです。%4 は範囲外です。</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Give program or pid, not both.</source>
        <translation>program と pid はどちらか一方だけを指定してください。</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Give at least one condition: program, pid, network_kbps, disk_mbps, away_minutes or cpu_percent.</source>
        <translation>条件を少なくとも 1 つ指定してください: program、pid、network_kbps、disk_mbps、away_minutes、cpu_percent。</translation>
    </message>
</context>
<context>
    <name>WhenDoneTrigger</name>
    <message>
        <location filename="../src/engine/when_done_trigger.cpp" line="+70"/>
        <source>The network&apos;s traffic cannot be read on this system.</source>
        <translation>このシステムではネットワークの通信量を読み取れません。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The disks&apos; traffic cannot be read on this system.</source>
        <translation>このシステムではディスクの転送量を読み取れません。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This system does not tell when the keyboard and mouse were last used.</source>
        <translation>このシステムは、キーボードとマウスが最後に使われた時刻を知らせません。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The processor load cannot be read on this system.</source>
        <translation>このシステムではプロセッサーの負荷を読み取れません。</translation>
    </message>
    <message>
        <location line="+194"/>
        <source>process %1</source>
        <translation>プロセス %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 to end</source>
        <extracomment>what a &quot;when done&quot; trigger still waits for; %1 is a program or process</extracomment>
        <translation>%1 の終了</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the conditions to hold %1 min</source>
        <extracomment>what a &quot;when done&quot; trigger still waits for; %1 is a number of minutes</extracomment>
        <translation>条件が %1 分続くこと</translation>
    </message>
</context>
<context>
    <name>WindowsPower</name>
    <message>
        <location filename="../src/platform/windows_power.cpp" line="+17"/>
        <source>Exit Error</source>
        <comment>a power off or reboot could not be started</comment>
        <translation>シャットダウン エラー</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 Failed</source>
        <comment>a message box&apos;s title: the system call that failed</comment>
        <translation>%1 に失敗しました</translation>
    </message>
</context>
<context>
    <name>halvane::AboutWindow</name>
    <message>
        <location filename="../src/dialogs/about_window.cpp" line="+56"/>
        <source>About...</source>
        <translation>バージョン情報...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Support Email: for comments, bugs, or any questions </source>
        <extracomment>The link to the maker&apos;s contact page; the window grows to fit it.</extracomment>
        <translation>サポートのメール：ご意見・バグ報告・ご質問 </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Halvane home page</source>
        <translation>Halvane ホームページ</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Credits</source>
        <translation>クレジット</translation>
    </message>
</context>
<context>
    <name>halvane::AlarmWindow</name>
    <message>
        <location filename="../src/schedulers/alarm_window.cpp" line="+30"/>
        <source>Alarm clock</source>
        <comment>a picture of an alarm clock</comment>
        <translation>アラーム</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Halvane Alarm clock</source>
        <translation>Halvane アラーム</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Turn off Alarm clock.</source>
        <translation>アラームを止めます。</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+5"/>
        <source>Turn off</source>
        <comment>stops the alarm</comment>
        <translation>止める</translation>
    </message>
</context>
<context>
    <name>halvane::BeforeActionBox</name>
    <message>
        <location filename="../src/app/before_action_box.cpp" line="+11"/>
        <source>Before the action</source>
        <extracomment>The title of a group on the Options page: what happens before a timer acts.</extracomment>
        <translation>操作の前</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Keep the computer awake</source>
        <extracomment>Checked: the computer does not go to sleep by itself while a timer is armed.</extracomment>
        <translation>コンピューターをスリープさせない</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>While a timer that powers off, restarts, logs off, hibernates or rings the alarm is armed, the computer does not suspend by itself. You can still suspend it.</source>
        <translation>シャットダウン、再起動、ログオフ、休止状態、アラームのタイマーが設定されている間、コンピューターは自動的にサスペンドしません。手動でサスペンドすることはできます。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Notices, minutes ahead:</source>
        <extracomment>Followed by a field holding minutes before the action, such as &quot;10, 1&quot;.</extracomment>
        <translation>通知 (何分前):</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Notices, minutes ahead</source>
        <extracomment>The accessible name of the field of minutes before the action at which notices show.</extracomment>
        <translation>通知 (何分前)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A desktop notice shows this many minutes before a timer acts, once for each number (for example 10, 1). Empty: no notices.</source>
        <translation>タイマーが作動する指定の分数前に、数ごとに 1 回デスクトップ通知を表示します (例: 10, 1)。空欄: 通知なし。</translation>
    </message>
</context>
<context>
    <name>halvane::CountdownTab</name>
    <message>
        <location filename="../src/app/countdown_tab.cpp" line="+10"/>
        <source>CountDown Timer</source>
        <translation>カウントダウンタイマー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CountDown timer</source>
        <translation>カウントダウンタイマー</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Time</source>
        <comment>the duration to count down</comment>
        <translation>時間</translation>
    </message>
</context>
<context>
    <name>halvane::CpuTimerTab</name>
    <message>
        <location filename="../src/app/cpu_timer_tab.cpp" line="+11"/>
        <source>CPU Timer</source>
        <translation>CPU タイマー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CPU timer</source>
        <translation>CPU タイマー</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Time of minimal CPU using (minutes)</source>
        <translation>CPU 低負荷の継続時間 (分)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Maximal use of CPU (%)</source>
        <translation>CPU 使用率の上限 (%)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The processor load cannot be read on this system: the CPU timer cannot fire.</source>
        <translation>このシステムではプロセッサーの負荷を読み取れないため、CPU タイマーは作動しません。</translation>
    </message>
</context>
<context>
    <name>halvane::DateTimerTab</name>
    <message>
        <location filename="../src/app/date_timer_tab.cpp" line="+12"/>
        <location line="+1"/>
        <source>Timer of system time</source>
        <translation>システム時刻タイマー</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Time</source>
        <comment>the time of day to act at</comment>
        <translation>時刻</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Date</source>
        <comment>the day to act on</comment>
        <translation>日付</translation>
    </message>
</context>
<context>
    <name>halvane::HotkeyEdit</name>
    <message>
        <location filename="../src/widgets/hotkey_edit.cpp" line="+43"/>
        <source>Hold Ctrl, Alt or %1 with the key</source>
        <extracomment>beside a hotkey field given a key without a modifier; %1 is the logo key (Super, Win)</extracomment>
        <translation>Ctrl、Alt、%1 のいずれかと一緒に押してください</translation>
    </message>
</context>
<context>
    <name>halvane::MainStatusBar</name>
    <message>
        <location filename="../src/app/main_status_bar.cpp" line="+53"/>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Time</source>
        <translation>時刻</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>CPU Usage</source>
        <translation>CPU 使用率</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>%1 in</source>
        <comment>the action a timer counts towards, before its time left: Power off in</comment>
        <translation>%1まで</translation>
    </message>
</context>
<context>
    <name>halvane::MainWindow</name>
    <message>
        <location filename="../src/app/main_window.cpp" line="+122"/>
        <source>Options</source>
        <comment>the tab of the program&apos;s settings</comment>
        <translation>オプション</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Halvane goes on running: this desktop has no notification area, so the window waits in the window list. Starting Halvane again also brings it back, as does a tray.</source>
        <translation>Halvane は実行を続けます: このデスクトップには通知領域がないため、ウィンドウはウィンドウ一覧に残ります。Halvane をもう一度起動するか、トレイが現れると元に戻ります。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <comment>forgets the changes since the last Apply</comment>
        <translation>キャンセル</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Help</source>
        <comment>the menu</comment>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Reference</source>
        <comment>the help pages</comment>
        <translation>リファレンス(&amp;R)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Send e-mail to support</source>
        <translation>サポートにメールを送信(&amp;S)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Check for updates</source>
        <translation>更新を確認(&amp;C)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;About...</source>
        <translation>バージョン情報(&amp;A)...</translation>
    </message>
</context>
<context>
    <name>halvane::NoticesAhead</name>
    <message>
        <location filename="../src/app/notices_ahead.cpp" line="+60"/>
        <source>Halvane will %1 at %2, in 1 minute.</source>
        <extracomment>A desktop notice a minute before a timer acts. %1: what is planned (&quot;power off this computer&quot;), %2: the time (with the date when it is not today).</extracomment>
        <translation>Halvane は %2 (1 分後) に%1予定です。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Halvane will %1 at %2, in %3 minutes.</source>
        <extracomment>A desktop notice before a timer acts. %1: what is planned (&quot;power off this computer&quot;), %2: the time (with the date when it is not today), %3: minutes from now (2 or more).</extracomment>
        <translation>Halvane は %2 (%3 分後) に%1予定です。</translation>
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
        <translation>プログラムの設定 </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Automatically load when Windows starts.</source>
        <extracomment>The program starts with the user&apos;s session, on any system.</extracomment>
        <translation>ログイン時に自動的に起動する。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Always start in system tray only.</source>
        <translation>常にシステムトレイのみで起動する。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Display the left time.</source>
        <extracomment>Shows the small window with the time left while a timer runs.</extracomment>
        <translation>残り時間を表示する。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Force open programs to close.</source>
        <translation>開いているプログラムを強制的に閉じる。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show warning window before action.</source>
        <translation>操作の前に警告ウィンドウを表示する。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>HotKeys</source>
        <translation>ホットキー</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>On Wayland the desktop places every window: the time-left window does not open at its stored place, and the warning and the alarm clock may open behind other windows.</source>
        <translation>Wayland ではデスクトップがすべてのウィンドウを配置します: 残り時間ウィンドウは保存した位置に開かず、警告やアラームは他のウィンドウの後ろに開くことがあります。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Drive to open</source>
        <comment>the CD drive whose door a hotkey opens</comment>
        <translation>開くドライブ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Drive to close</source>
        <comment>the CD drive whose door a hotkey closes</comment>
        <translation>閉じるドライブ</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Help: Options</source>
        <comment>the tab&apos;s picture that opens its help page</comment>
        <translation>ヘルプ: オプション</translation>
    </message>
</context>
<context>
    <name>halvane::SideBar</name>
    <message>
        <location filename="../src/app/side_bar.cpp" line="+31"/>
        <source>arrow</source>
        <comment>the glyph beside a side bar section&apos;s header that shows whether it is open</comment>
        <translation>矢印</translation>
    </message>
    <message>
        <location line="+72"/>
        <source> Help</source>
        <comment>the side bar&apos;s section header</comment>
        <translation> ヘルプ</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Help for this tab</source>
        <translation>このタブのヘルプ</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Reference</source>
        <translation>リファレンス</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About programm...</source>
        <translation>バージョン情報...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Support</source>
        <translation>サポート</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Check Updates</source>
        <extracomment>the link that opens the maker&apos;s home page</extracomment>
        <translation>更新を確認</translation>
    </message>
    <message>
        <location line="+20"/>
        <source> Quick start, to sleep</source>
        <translation> おやすみタイマー</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>in 15 minuts</source>
        <extracomment>a quick-start preset: a countdown of this length (the English spelling is not to be copied)</extracomment>
        <translation>15 分後</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>in 30 minuts</source>
        <translation>30 分後</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>in 1 hour</source>
        <translation>1 時間後</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>in 2 hours</source>
        <translation>2 時間後</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>in 3 hours</source>
        <translation>3 時間後</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>in 4 hours</source>
        <translation>4 時間後</translation>
    </message>
</context>
<context>
    <name>halvane::StayAwake</name>
    <message>
        <location filename="../src/app/stay_awake.cpp" line="+44"/>
        <source>Halvane will %1 once the processor is idle</source>
        <extracomment>Why the computer is kept awake; %1: what is planned (&quot;power off this computer&quot;).</extracomment>
        <translation>Halvane はプロセッサーがアイドルになったら%1予定です</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Halvane will %1 at %2</source>
        <extracomment>Why the computer is kept awake; %1: what is planned (&quot;power off this computer&quot;), %2: the time, with the date when it is not today.</extracomment>
        <translation>Halvane は %2 に%1予定です</translation>
    </message>
</context>
<context>
    <name>halvane::SystemScheduleView</name>
    <message>
        <location filename="../src/app/system_schedule_view.cpp" line="+34"/>
        <source>Cancel it</source>
        <extracomment>A button beside &quot;The system will power off at 22:00&quot; in the status bar.</extracomment>
        <translation>取り消す</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel the system&apos;s shutdown</source>
        <extracomment>The accessible name of the button that cancels the system&apos;s own scheduled shutdown.</extracomment>
        <translation>システムの予定されたシャットダウンを取り消す</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The system will power off at %1</source>
        <extracomment>The system&apos;s own scheduled shutdown (`shutdown`); %1: the time.</extracomment>
        <translation>システムは %1 に電源が切れます</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The system will restart at %1</source>
        <extracomment>The system&apos;s own scheduled restart (`shutdown -r`); %1: the time.</extracomment>
        <translation>システムは %1 に再起動します</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The system will halt at %1</source>
        <extracomment>The system&apos;s own scheduled halt (`shutdown -H`); %1: the time.</extracomment>
        <translation>システムは %1 に停止 (halt) します</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The system will shut down at %1</source>
        <extracomment>The system&apos;s own scheduled shutdown of another kind; %1: the time.</extracomment>
        <translation>システムは %1 にシャットダウンします</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>The system&apos;s scheduled shutdown was not cancelled: %1.</source>
        <extracomment>%1: why the system did not cancel its scheduled shutdown, in plain words.</extracomment>
        <translation>システムの予定されたシャットダウンは取り消されませんでした: %1。</translation>
    </message>
</context>
<context>
    <name>halvane::TimeLeftWindow</name>
    <message>
        <location filename="../src/schedulers/time_left_window.cpp" line="+33"/>
        <source>Time left</source>
        <translation>残り時間</translation>
    </message>
</context>
<context>
    <name>halvane::TipWindow</name>
    <message>
        <location filename="../src/dialogs/tip_window.cpp" line="+40"/>
        <source>Tip of day</source>
        <translation>今日のヒント</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Did you now?</source>
        <comment>the tip&apos;s heading: did you know?</comment>
        <translation>ご存じですか?</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Show tips at startup</source>
        <translation>起動時にヒントを表示する</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Next Tip</source>
        <translation>次のヒント</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Close</source>
        <comment>closes the window</comment>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>halvane::TrayPostpone</name>
    <message>
        <location filename="../src/app/tray_postpone.cpp" line="+14"/>
        <source>Postpone &amp;by 15 minutes</source>
        <extracomment>A line of the tray menu while a timer counts; the letter after &amp; picks it from the keyboard.</extracomment>
        <translation>15 分延期(&amp;B)</translation>
    </message>
</context>
<context>
    <name>halvane::TriggerDoors</name>
    <message>
        <location filename="../src/app/trigger_doors.cpp" line="+156"/>
        <source>This system does not tell when the keyboard and mouse were last used.</source>
        <translation>このシステムは、キーボードとマウスが最後に使われた時刻を知らせません。</translation>
    </message>
</context>
<context>
    <name>halvane::TriggerTab</name>
    <message>
        <location filename="../src/app/trigger_tab.cpp" line="+16"/>
        <source>Actions</source>
        <translation>操作</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Start</source>
        <comment>starts the tab&apos;s timer</comment>
        <translation>開始</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop</source>
        <comment>stops every timer</comment>
        <translation>停止</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Help</source>
        <comment>a button that opens the tab&apos;s help page</comment>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Help: %1</source>
        <comment>the picture that opens the help page of a tab, by its caption</comment>
        <translation>ヘルプ: %1</translation>
    </message>
</context>
<context>
    <name>halvane::WarningWindow</name>
    <message>
        <location filename="../src/schedulers/warning_window.cpp" line="+50"/>
        <location line="+7"/>
        <source>Warning!</source>
        <translation>警告!</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Run now</source>
        <comment>runs the action at once</comment>
        <translation>今すぐ実行</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stop action</source>
        <translation>操作を中止</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Action will be executed in 1 second</source>
        <translation>1 秒後に操作が実行されます</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Action will be executed in %n seconds</source>
        <comment>the seconds left; 1 has a sentence of its own</comment>
        <translation>
            <numerusform>%n 秒後に操作が実行されます</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>halvane::WhenDoneTab</name>
    <message>
        <location filename="../src/app/when_done_tab.cpp" line="+56"/>
        <source>When done</source>
        <extracomment>the tab of the triggers that wait for work to end (a program, downloads, the user)</extracomment>
        <translation>完了時</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Run the action when</source>
        <translation>次のときに操作を実行</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A program ends:</source>
        <translation>プログラムが終了:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a program&apos;s name or process id, or pick one</source>
        <translation>プログラム名またはプロセス ID、または一覧から選択</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Program</source>
        <translation>プログラム</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Network below (KB/s):</source>
        <translation>ネットワーク (KB/s 未満):</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Disks below (MB/s):</source>
        <translation>ディスク (MB/s 未満):</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No input for (min):</source>
        <translation>入力なし (分):</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>CPU at or below (%):</source>
        <translation>CPU 使用率 (% 以下):</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Hold all for (min):</source>
        <translation>すべて継続 (分):</translation>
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
        <translation>終了しました。</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n process(es) still running</source>
        <extracomment>how many processes of the program waited for still run</extracomment>
        <translation>
            <numerusform>%n 個のプロセスがまだ実行中</numerusform>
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
        <translation>アイドル %1</translation>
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
        <translation>継続中 %1</translation>
    </message>
</context>
<context>
    <name>halvane::platform::PortalHotkeys</name>
    <message>
        <location filename="../src/platform/linux/portal_hotkeys.cpp" line="+78"/>
        <source>not assigned</source>
        <comment>global keys the desktop gave a shortcut: none</comment>
        <translation>未割り当て</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This desktop hands out global keys itself: it may ask you first, and it may give other keys than those chosen here. The keys it gave are shown beside each row.</source>
        <translation>このデスクトップはグローバルキーを自分で割り当てます: 先に確認を求めたり、ここで選んだものと違うキーを割り当てたりすることがあります。割り当てられたキーは各行の横に表示されます。</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Hotkey %1</source>
        <comment>a global key by its number</comment>
        <translation>ホットキー %1</translation>
    </message>
</context>
</TS>
