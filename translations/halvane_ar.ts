<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG">
<context>
    <name>ActionButtons</name>
    <message>
        <location filename="../src/actions/action_kind.h" line="+69"/>
        <source>Power off</source>
        <translation>إيقاف التشغيل</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Restart</source>
        <translation>إعادة التشغيل</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Log off</source>
        <translation>تسجيل الخروج</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Suspend</source>
        <translation>تعليق</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Hibernate</source>
        <translation>إسبات</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Power off monitor</source>
        <translation>إطفاء الشاشة</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Alarm clock</source>
        <translation>المنبّه</translation>
    </message>
</context>
<context>
    <name>ActionNames</name>
    <message>
        <location line="-96"/>
        <source>Power off</source>
        <translation>إيقاف التشغيل</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Reboot</source>
        <translation>إعادة التشغيل</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Log off</source>
        <translation>تسجيل الخروج</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Suspend</source>
        <translation>تعليق</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Hibernate</source>
        <translation>إسبات</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Power off monitor</source>
        <translation>إطفاء الشاشة</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Alarm clock</source>
        <translation>المنبّه</translation>
    </message>
</context>
<context>
    <name>ArmRefusal</name>
    <message>
        <location filename="../src/engine/arming.cpp" line="+20"/>
        <source>Tick at least one condition to wait for.</source>
        <translation>حدِّد شرطًا واحدًا على الأقل للانتظار.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is not running: there is no end to wait for.</source>
        <extracomment>%1 is a program&apos;s name or process id</extracomment>
        <translation>%1 لا يعمل: لا توجد نهاية لانتظارها.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../src/app/command_line.cpp" line="+178"/>
        <source>Unknown option %1.</source>
        <translation>خيار غير معروف %1.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>--%1 is given more than once.</source>
        <translation>أُعطي --%1 أكثر من مرة.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 and %2 cannot be combined.</source>
        <translation>لا يمكن الجمع بين %1 و%2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unexpected argument %1.</source>
        <translation>معامل غير متوقع %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Quote the date and time of --at, as in --at %1.</source>
        <translation> ضع تاريخ --at ووقته بين علامتَي اقتباس، كما في --at %1.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>--for goes with --when-ends, --when-net-below, --when-disk-below, --when-away or --below.</source>
        <translation>يُستخدم --for مع --when-ends أو --when-net-below أو --when-disk-below أو --when-away أو --below.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--action goes with --in, --at or --when-idle.</source>
        <translation>يُستخدم --action مع --in أو --at أو --when-idle.</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>--in: %1 is not a duration; write for example %2.</source>
        <translation>--in: %1 ليس مدة؛ اكتب مثلًا %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--in: %1 has minutes or seconds over 59 after a larger unit; write for example 2h39m.</source>
        <translation>--in: في %1 دقائق أو ثوانٍ تتجاوز 59 بعد وحدة أكبر؛ اكتب مثلًا 2h39m.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--in: %1 is too long (at most %2; use --at).</source>
        <translation>--in: %1 طويل جدًا (الحد الأقصى %2؛ استخدم --at).</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>--at: %1 is not a date and time of the form &quot;YYYY-MM-DD HH:MM[:SS]&quot;.</source>
        <translation>--at: %1 ليس تاريخًا ووقتًا بالصيغة &quot;YYYY-MM-DD HH:MM[:SS]&quot;.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--at: %1 is no date and time of the calendar.</source>
        <translation>--at: %1 ليس تاريخًا ووقتًا موجودين في التقويم.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--at: %1 does not exist in the local time zone (the clocks skip it).</source>
        <translation>--at: %1 غير موجود في المنطقة الزمنية المحلية (تتخطاه الساعات).</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>--at: %1 lies outside the dates Halvane can show (%2 to %3).</source>
        <translation>--at: %1 خارج التواريخ التي يستطيع Halvane عرضها (%2 إلى %3).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--at: %1 has already passed.</source>
        <translation>--at: %1 قد مضى.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--at: %1 is less than two seconds ahead.</source>
        <translation>--at: %1 يأتي بعد أقل من ثانيتين.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--at: %1 lies too far ahead.</source>
        <translation>--at: %1 بعيد جدًا في المستقبل.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>--when-idle needs --below PERCENT.</source>
        <translation>يحتاج --when-idle إلى --below PERCENT.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--when-idle: %1 is not a number of minutes from %2 to %3.</source>
        <translation>--when-idle: %1 ليس عددًا من الدقائق من %2 إلى %3.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>--below: %1 is not a percentage from %2 to %3.</source>
        <translation>--below: %1 ليس نسبة مئوية من %2 إلى %3.</translation>
    </message>
    <message>
        <location filename="../src/app/command_line_client.cpp" line="+24"/>
        <source>on this system the command line cannot reach a running Halvane.</source>
        <translation>على هذا النظام لا يستطيع سطر الأوامر الوصول إلى Halvane عامل.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Halvane is not running; there is nothing to postpone.</source>
        <translation>Halvane لا يعمل؛ لا يوجد ما يُؤجَّل.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Halvane is not running; %1 was not run.</source>
        <comment>the action&apos;s name, as --now gave it</comment>
        <translation>Halvane لا يعمل؛ لم يُنفَّذ %1.</translation>
    </message>
    <message>
        <location filename="../src/app/main.cpp" line="+64"/>
        <source>Try &apos;halvane --help&apos; for more information.</source>
        <translation>جرّب &apos;halvane --help&apos; لمزيد من المعلومات.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>&quot;halvane %1&quot; was not carried out</source>
        <comment>the command line&apos;s arguments</comment>
        <translation>لم يُنفَّذ &quot;halvane %1&quot;</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Halvane is running, but the command line cannot reach it.</source>
        <translation>Halvane يعمل، لكن سطر الأوامر لا يستطيع الوصول إليه.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Halvane is already running but does not answer.</source>
        <translation>Halvane يعمل بالفعل لكنه لا يستجيب.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Halvane is already running but does not answer: %1.</source>
        <comment>why, in words for developers</comment>
        <translation>Halvane يعمل بالفعل لكنه لا يستجيب: %1.</translation>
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
        <translation>الاستخدام: halvane [--in DURATION | --at &quot;YYYY-MM-DD HH:MM[:SS]&quot; |
                --when-idle MINUTES --below PERCENT] [--action NAME]
       halvane --now NAME | --postpone DURATION | --status | --stop | --help |
               --version

بلا خيارات، يبدأ Halvane في منطقة الإشعارات، أو يُظهر نافذة Halvane العامل
في المقدمة. ومع مشغِّل، يبدؤه Halvane العامل كما يفعل زر «ابدأ» في اللسان؛
وإن لم يكن Halvane يعمل، فإنه يبدأ والمشغِّل مُفعَّل.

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
        <translation>المشغِّلات:
  --in DURATION         عُدّ تنازليًا DURATION، من ثانية واحدة إلى 23:59:59:
                        90 أو 90s (ثوانٍ)، 45m، 1h30m، 1h30m15s أو 01:30:00
  --at &quot;YYYY-MM-DD HH:MM[:SS]&quot;
                        نفِّذ الإجراء في هذا التاريخ والوقت المحليين
  --when-idle MINUTES --below PERCENT
                        نفِّذ الإجراء حين يبقى حِمل المعالج عند PERCENT أو أقل
                        (1 إلى 100) لمدة MINUTES دقيقة (1 إلى 100)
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
  --when-away MIN, --below PERCENT (دون --when-idle) [--for MIN]
                        نفِّذ الإجراء حين تتحقق كل الشروط المعطاة: انتهاء
                        البرنامج (كل عملياته) أو العملية، ونقل الشبكة أو
                        الأقراص أقل من KBPS ك.بايت/ث أو MBPS م.بايت/ث، وعدم
                        لمس أحد للوحة المفاتيح أو الفأرة لمدة MIN دقيقة، وحِمل
                        المعالج عند PERCENT أو أقل؛ وتتحقق الشروط المقيسة معًا
                        لمدة --for دقيقة (1 إلى 999، 1 افتراضيًا)
</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>  --action NAME         poweroff (the default), reboot, logoff, suspend, hibernate,
                        monitor-off or alarm-clock

</source>
        <translation>  --action NAME         poweroff (افتراضيًا)، reboot، logoff، suspend، hibernate،
                        monitor-off أو alarm-clock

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
        <translation>الأوامر:
  --now NAME            نفِّذ الإجراء NAME فورًا في Halvane العامل، كما تفعل
                        قائمة علبة النظام (وهو ما يشغّله اختصار لوحة مفاتيح
                        سطح المكتب)؛ لا يحدث شيء إن لم يكن Halvane يعمل
  --status              اطبع المشغِّل العامل وإجراءه والوقت المتبقي، مثل
                        &quot;countdown poweroff 00:12:31&quot;، أو &quot;none&quot;
  --stop                أوقف كل المشغِّلات، كما يفعل زر «إيقاف» في الألسنة
  --postpone DURATION   أخِّر موعد المؤقتات العاملة بمقدار DURATION، من ثانية
                        واحدة إلى 24 ساعة: 15m، 90s، 1h أو 01:30:00
  -h, --help            اطبع هذه المساعدة
  -v, --version         اطبع الإصدار

حالة الخروج: 0 تم، 1 رفض Halvane العامل الطلب أو تعذّر الوصول إليه،
2 معاملات خاطئة.
</translation>
    </message>
</context>
<context>
    <name>Countdown</name>
    <message>
        <location filename="../src/engine/countdown_trigger.cpp" line="+11"/>
        <source>A countdown of 00:00:00 would act at once, without a warning.

Set a time of at least one second. To act at once, use the tray menu.</source>
        <translation>العدّ التنازلي من 00:00:00 سينفّذ الإجراء فورًا، دون تحذير.

اضبط وقتًا لا يقل عن ثانية واحدة. للتنفيذ فورًا، استخدم قائمة علبة النظام.</translation>
    </message>
</context>
<context>
    <name>Credits</name>
    <message>
        <location filename="../src/dialogs/credits_scroll.cpp" line="+20"/>
        <source>(c) Halvane developers</source>
        <translation>(c) مطوّرو Halvane</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use at your own risk.</source>
        <translation>الاستخدام على مسؤوليتك.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Main programmer:</source>
        <translation>المبرمج الرئيسي:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Halvane lead</source>
        <translation>قائد Halvane</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Programmers:</source>
        <translation>المبرمجون:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shell and windows</source>
        <translation>الواجهة والنوافذ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power and hotkeys</source>
        <translation>الطاقة ومفاتيح الاختصار</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Timers and settings</source>
        <translation>المؤقتات والإعدادات</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Main tester:</source>
        <translation>المختبِر الرئيسي:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The test lead</source>
        <translation>قائد الاختبار</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Testers:</source>
        <translation>المختبِرون:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Desktop test crew</source>
        <translation>فريق اختبار سطح المكتب</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Windows test crew</source>
        <translation>فريق اختبار Windows</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Accessibility crew</source>
        <translation>فريق إمكانية الوصول</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Special thanks:</source>
        <translation>شكر خاص:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Everyone who reports</source>
        <extracomment>The thanks run over three rows: &quot;Everyone who reports / bugs and asks for / new features.&quot;</extracomment>
        <translation>لكل من يبلّغ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>bugs and asks for</source>
        <translation>عن العلل ويطلب</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>new features.</source>
        <translation>ميزات جديدة.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Version %1</source>
        <translation>الإصدار %1</translation>
    </message>
</context>
<context>
    <name>DateTimer</name>
    <message>
        <location filename="../src/engine/date_trigger.cpp" line="+10"/>
        <source>The chosen date and time have already passed.</source>
        <translation>التاريخ والوقت المختاران قد مضيا.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The chosen date and time do not exist in the local time zone (the clocks skip them).</source>
        <translation>التاريخ والوقت المختاران غير موجودين في المنطقة الزمنية المحلية (تتخطاهما الساعات).</translation>
    </message>
</context>
<context>
    <name>DesktopAutorun</name>
    <message>
        <location filename="../src/platform/linux/desktop_autorun.cpp" line="+115"/>
        <source>it is a link that leads round in a circle</source>
        <translation>إنه رابط يدور في حلقة</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+27"/>
        <source>it cannot be read (%1)</source>
        <translation>لا يمكن قراءته (%1)</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>it is not a regular file</source>
        <translation>إنه ليس ملفًا عاديًا</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+21"/>
        <source>it is larger than %1 KiB</source>
        <translation>حجمه أكبر من %1 KiB</translation>
    </message>
    <message>
        <location line="+139"/>
        <source>The autostart entry %1 was left alone: %2. Halvane does not change it, so &quot;Automatically load when Windows starts.&quot; has no effect until that entry is removed.</source>
        <translation>تُرك مدخل التشغيل التلقائي %1 كما هو: %2. لا يغيّره Halvane، لذا لا أثر لـ«التشغيل تلقائيًا عند بدء الجلسة.» حتى يُزال ذلك المدخل.</translation>
    </message>
</context>
<context>
    <name>FallbackHotkeys</name>
    <message>
        <location filename="../src/platform/linux/fallback_hotkeys.cpp" line="+65"/>
        <source>not assigned</source>
        <comment>global keys the desktop gave a shortcut: none</comment>
        <translation>غير معيَّن</translation>
    </message>
</context>
<context>
    <name>GnomeShortcutHotkeys</name>
    <message>
        <location filename="../src/platform/linux/gnome_shortcut_hotkeys.cpp" line="+120"/>
        <source>GNOME lets no program take global keys: the ticked rows are GNOME keyboard shortcuts named &quot;Halvane: ...&quot; while Halvane runs.</source>
        <translation>لا يسمح GNOME لأي برنامج بأخذ مفاتيح عامة: الصفوف المؤشَّرة تصبح اختصارات لوحة مفاتيح في GNOME باسم &quot;Halvane: ...&quot; ما دام Halvane يعمل.</translation>
    </message>
</context>
<context>
    <name>HotkeyBinding</name>
    <message>
        <location filename="../src/app/hotkey_binding.cpp" line="+67"/>
        <source>Desktop keys: %1</source>
        <comment>the keys the desktop gave a hotkey row</comment>
        <translation>مفاتيح سطح المكتب: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Not taken by this desktop</source>
        <translation>لم يأخذها سطح المكتب هذا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In use by another program</source>
        <translation>يستخدمها برنامج آخر</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Hotkeys need an X11 session</source>
        <translation>تحتاج مفاتيح الاختصار إلى جلسة X11</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Same keys as %1</source>
        <comment>another hotkey row: Same keys as Power off</comment>
        <translation>المفاتيح نفسها كما في «%1»</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Not applied yet</source>
        <comment>beside a hotkey field changed since the last Apply</comment>
        <translation>لم تُطبَّق بعد</translation>
    </message>
</context>
<context>
    <name>HotkeyRows</name>
    <message>
        <location filename="../src/actions/action_kind.h" line="-88"/>
        <source>Power off HotKey</source>
        <translation>اختصار إيقاف التشغيل</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Rebot HotKey</source>
        <extracomment>The reboot&apos;s hotkey row; the English caption&apos;s spelling is not to be copied.</extracomment>
        <translation>اختصار إعادة التشغيل</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Log off HotKey</source>
        <translation>اختصار تسجيل الخروج</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Suspend HotKey</source>
        <translation>اختصار التعليق</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Hibernate HotKey</source>
        <translation>اختصار الإسبات</translation>
    </message>
    <message>
        <location filename="../src/actions/hotkey_rows.h" line="+59"/>
        <source>Open CDROM</source>
        <translation>فتح القرص</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open CD-ROM door</source>
        <translation>فتح درج القرص المدمج</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close CDROM</source>
        <translation>إغلاق القرص</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close CD-ROM door</source>
        <translation>إغلاق درج القرص المدمج</translation>
    </message>
    <message>
        <location filename="../src/app/hotkey_binding.cpp" line="-13"/>
        <source> HotKey</source>
        <comment>the words the power rows&apos; captions end in, left out where another row names one: Same keys as Power off</comment>
        <translation>اختصار </translation>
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
        <translation>مسافة</translation>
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
        <translation>يسار</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Up</source>
        <translation>أعلى</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right</source>
        <translation>يمين</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Down</source>
        <translation>أسفل</translation>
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
        <translation>تعليمات</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Application</source>
        <translation>القائمة</translation>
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
        <translation>المفتاح 0x%1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>None</source>
        <extracomment>a hotkey field without a combination</extracomment>
        <translation>لا شيء</translation>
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
        <translation>لا يسمح سطح المكتب هذا للبرامج بأخذ مفاتيح عامة.</translation>
    </message>
</context>
<context>
    <name>Notices</name>
    <message>
        <location filename="../src/platform/linux/freedesktop_notices.cpp" line="+59"/>
        <source>Open Halvane</source>
        <comment>the action of a click on a notice</comment>
        <translation>افتح Halvane</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Postpone 15 minutes</source>
        <comment>a button on a notice before an action</comment>
        <translation>تأجيل 15 دقيقة</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <comment>a button on a notice: stop the timer</comment>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>OpenTarget</name>
    <message>
        <location filename="../src/dialogs/open_target.cpp" line="+68"/>
        <source>%1 could not be opened: no program to show it was found.</source>
        <comment>a web address, a help page&apos;s file or an e-mail address</comment>
        <translation>تعذّر فتح %1: لم يوجد برنامج لعرضه.</translation>
    </message>
</context>
<context>
    <name>Plans</name>
    <message>
        <location filename="../src/actions/action_kind.h" line="-72"/>
        <source>a power off</source>
        <comment>an action in a sentence: a power off is planned</comment>
        <translation>إيقاف تشغيل</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the power off</source>
        <comment>an action in a sentence: the power off planned</comment>
        <translation>إيقاف التشغيل</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>a reboot</source>
        <comment>an action in a sentence: a reboot is planned</comment>
        <translation>إعادة تشغيل</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the reboot</source>
        <comment>an action in a sentence: the reboot planned</comment>
        <translation>إعادة التشغيل</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>a log off</source>
        <comment>an action in a sentence: a log off is planned</comment>
        <translation>تسجيل خروج</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the log off</source>
        <comment>an action in a sentence: the log off planned</comment>
        <translation>تسجيل الخروج</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>a suspend</source>
        <comment>an action in a sentence: a suspend is planned</comment>
        <translation>تعليق</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the suspend</source>
        <comment>an action in a sentence: the suspend planned</comment>
        <translation>التعليق</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>a hibernation</source>
        <comment>an action in a sentence: a hibernation is planned</comment>
        <translation>إسبات</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the hibernation</source>
        <comment>an action in a sentence: the hibernation planned</comment>
        <translation>الإسبات</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>the monitor power off</source>
        <comment>an action in a sentence: the monitor power off is planned</comment>
        <translation>إطفاء الشاشة</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the monitor power off</source>
        <comment>an action in a sentence: the monitor power off planned</comment>
        <translation>إطفاء الشاشة</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>an alarm</source>
        <comment>an action in a sentence: an alarm is planned</comment>
        <translation>منبّه</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the alarm</source>
        <comment>an action in a sentence: the alarm planned</comment>
        <translation>المنبّه</translation>
    </message>
    <message>
        <location filename="../src/app/armed_plans.cpp" line="+85"/>
        <source>Quit</source>
        <comment>the Exit question&apos;s button that quits</comment>
        <translation>إنهاء</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keep running</source>
        <comment>the Exit question&apos;s button that changes nothing</comment>
        <translation>الاستمرار في العمل</translation>
    </message>
    <message>
        <location filename="../src/app/plan_texts.cpp" line="+65"/>
        <source>%1 is planned for %2.</source>
        <comment>the action (a power off), then the moment</comment>
        <translation>%1 مخطَّط له في %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is planned when the work is done.</source>
        <comment>the action (a power off)</comment>
        <translation>%1 مخطَّط له حين ينتهي العمل.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is planned when the CPU stays idle.</source>
        <comment>the action (a power off)</comment>
        <translation>%1 مخطَّط له حين يبقى المعالج خاملًا.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Quit and cancel it?</source>
        <translation>أتريد الإنهاء وإلغاءه؟</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit and cancel them?</source>
        <translation>أتريد الإنهاء وإلغاءها؟</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 at %2</source>
        <comment>the tray icon&apos;s tooltip: Power off at 23:40</comment>
        <translation>%1 في %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 when the work is done</source>
        <comment>the tray icon&apos;s tooltip: Suspend when the work is done</comment>
        <translation>%1 حين ينتهي العمل</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 when the CPU is idle</source>
        <comment>the tray icon&apos;s tooltip: Suspend when the CPU is idle</comment>
        <translation>%1 حين يكون المعالج خاملًا</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 planned for %2 did not happen: Halvane was ended.</source>
        <comment>the action (the power off), then the moment</comment>
        <translation>لم يحدث %1 المخطَّط له في %2: أُنهي Halvane.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 planned for when the work is done did not happen: Halvane was ended.</source>
        <comment>the action (the power off)</comment>
        <translation>لم يحدث %1 المخطَّط له حين ينتهي العمل: أُنهي Halvane.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 planned for when the CPU stays idle did not happen: Halvane was ended.</source>
        <comment>the action (the power off)</comment>
        <translation>لم يحدث %1 المخطَّط له حين يبقى المعالج خاملًا: أُنهي Halvane.</translation>
    </message>
</context>
<context>
    <name>Postpone</name>
    <message>
        <location filename="../src/app/postpone.cpp" line="+12"/>
        <source>A postponement of 0 seconds moves nothing: give at least 1 second.</source>
        <translation>تأجيل 0 ثانية لا يغيّر شيئًا: أدخل ثانية واحدة على الأقل.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A timer is postponed by at most 24 hours (%1 seconds) at once; %2 seconds is longer.</source>
        <translation>يُؤجَّل المؤقت 24 ساعة على الأكثر (%1 ثانية) في المرة الواحدة؛ %2 ثانية أطول من ذلك.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>No timer is counting towards a moment, so there is nothing to postpone (the CPU timer waits for an idle processor, not for a moment).</source>
        <translation>لا يوجد مؤقت يعدّ نحو لحظة محددة، لذا لا يوجد ما يُؤجَّل (مؤقت المعالج ينتظر خمول المعالج، لا لحظة محددة).</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>--postpone: %1 is not a duration; write for example 15m, 90s, 1h or 01:30:00.</source>
        <extracomment>%1 is what was typed after --postpone.</extracomment>
        <translation>--postpone: %1 ليست مدة؛ اكتب مثلًا 15m أو 90s أو 1h أو 01:30:00.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--postpone: %1 has minutes or seconds over 59 after a larger unit; write for example 1h30m.</source>
        <translation>--postpone: في %1 دقائق أو ثوانٍ تتجاوز 59 بعد وحدة أكبر؛ اكتب مثلًا 1h30m.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>--postpone: %1 is longer than 24 hours, the most a timer is postponed by at once.</source>
        <translation>--postpone: %1 أطول من 24 ساعة، وهي أقصى مدة يُؤجَّل بها المؤقت في المرة الواحدة.</translation>
    </message>
</context>
<context>
    <name>PowerMessages</name>
    <message>
        <location filename="../src/actions/action_kind.h" line="-96"/>
        <source>power off this computer</source>
        <translation>إيقاف تشغيل هذا الحاسوب</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>restart this computer</source>
        <translation>إعادة تشغيل هذا الحاسوب</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>log you off</source>
        <translation>تسجيل خروجك</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>suspend this computer</source>
        <translation>تعليق هذا الحاسوب</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>hibernate this computer</source>
        <translation>إسبات هذا الحاسوب</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>power off the monitor</source>
        <translation>إطفاء الشاشة</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>ring the alarm clock</source>
        <translation>تشغيل المنبّه</translation>
    </message>
    <message>
        <location filename="../src/actions/power_messages.cpp" line="+30"/>
        <source>this computer does not support it</source>
        <translation>هذا الحاسوب لا يدعمه</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the system does not allow you to do it</source>
        <translation>النظام لا يسمح لك بذلك</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is blocked by %1</source>
        <comment>the programs that block the action</comment>
        <translation>يمنعه %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the system&apos;s power service (systemd-logind) is not running</source>
        <translation>خدمة الطاقة في النظام (systemd-logind) لا تعمل</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the system&apos;s power service did not answer</source>
        <translation>خدمة الطاقة في النظام لم تُجب</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the system cannot tell which login session to end</source>
        <translation>لا يستطيع النظام معرفة جلسة الدخول التي يجب إنهاؤها</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the system answered &quot;%1&quot;</source>
        <comment>the system&apos;s error message</comment>
        <translation>أجاب النظام: &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Choose another action.</source>
        <translation>اختر إجراءً آخر.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ask the administrator of this computer to allow it, or choose another action.</source>
        <translation>اطلب من مدير هذا الحاسوب السماح بذلك، أو اختر إجراءً آخر.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Close that program or let it finish its work, then try again.</source>
        <translation>أغلق ذلك البرنامج أو دعه يُنهِ عمله، ثم حاول مجددًا.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Use the desktop&apos;s own menu instead.</source>
        <translation>استخدم قائمة سطح المكتب نفسه بدلًا من ذلك.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Try again in a moment.</source>
        <translation>حاول مجددًا بعد لحظة.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Log off from the desktop&apos;s own menu instead.</source>
        <translation>سجّل الخروج من قائمة سطح المكتب نفسه بدلًا من ذلك.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Try again, or use the desktop&apos;s own menu instead.</source>
        <translation>حاول مجددًا، أو استخدم قائمة سطح المكتب نفسه بدلًا من ذلك.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Halvane cannot %1: %2.</source>
        <comment>the action (power off this computer), then the reason</comment>
        <translation>لا يستطيع Halvane %1: %2.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Halvane could not %1: %2.</source>
        <comment>the action (log you off), then the reason</comment>
        <translation>تعذّر على Halvane %1: %2.</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <location filename="../src/app/ui_language.cpp" line="+20"/>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;LTR&quot; in a language written left to right, &quot;RTL&quot; in one written right to left (Arabic): Qt lays the windows out in that direction.</extracomment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>Registry</name>
    <message>
        <location filename="../src/platform/linux/registry_file.cpp" line="+239"/>
        <source>the value %1\%2 cannot be stored</source>
        <comment>the key&apos;s path, then the value&apos;s name</comment>
        <translation>لا يمكن تخزين القيمة %1\%2</translation>
    </message>
    <message>
        <location filename="../src/platform/linux/registry_text_format.cpp" line="+93"/>
        <source>line %1: %2</source>
        <comment>a line of the settings file, what is wrong with it</comment>
        <translation>السطر %1: %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1, and 1 more line</source>
        <comment>the first unreadable line of the settings file</comment>
        <translation>%1، وسطر آخر</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%1, and %n more lines</source>
        <comment>the first unreadable line of the settings file</comment>
        <extracomment>Always two or more lines; %1 describes the first unreadable line.</extracomment>
        <translation>
            <numerusform>%1، ولا أسطر أخرى</numerusform>
            <numerusform>%1، وسطر آخر</numerusform>
            <numerusform>%1، وسطران آخران</numerusform>
            <numerusform>%1، و%n أسطر أخرى</numerusform>
            <numerusform>%1، و%n سطرًا آخر</numerusform>
            <numerusform>%1، و%n سطر آخر</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/platform/registry_operations.h" line="+90"/>
        <source>the key cannot be created</source>
        <translation>لا يمكن إنشاء المفتاح</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the value cannot be written</source>
        <translation>لا يمكن كتابة القيمة</translation>
    </message>
    <message>
        <location filename="../src/settings/value_batch.cpp" line="+13"/>
        <source>the registry</source>
        <comment>where the settings are saved: The settings could not be saved in the registry: ...</comment>
        <translation>السجل</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>an unknown error</source>
        <translation>خطأ غير معروف</translation>
    </message>
</context>
<context>
    <name>RegistryFile</name>
    <message>
        <location filename="../src/platform/linux/registry_file_cache.cpp" line="+83"/>
        <source>it cannot be read: %1</source>
        <comment>the system&apos;s error text</comment>
        <translation>لا يمكن قراءته: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>it is not a regular file</source>
        <translation>إنه ليس ملفًا عاديًا</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The settings file %1 could not be read (%2), so Halvane started with the default settings. The file was kept as %3.</source>
        <translation>تعذّرت قراءة ملف الإعدادات %1 (%2)، لذا بدأ Halvane بالإعدادات الافتراضية. حُفظ الملف باسم %3.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>it has lines that cannot be read (%1) and no copy of it can be kept (%2)</source>
        <comment>the lines, then the system&apos;s error text</comment>
        <translation>فيه أسطر لا يمكن قراءتها (%1) ولا يمكن الاحتفاظ بنسخة منه (%2)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Some settings could not be read and were reset to their defaults (%1, %2). The original file was kept as %3.</source>
        <translation>تعذّرت قراءة بعض الإعدادات فأُعيدت إلى قيمها الافتراضية (%1، %2). حُفظ الملف الأصلي باسم %3.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>it is damaged (%1) and cannot be moved aside (%2)</source>
        <comment>the damage, then the system&apos;s error text</comment>
        <translation>إنه تالف (%1) ولا يمكن نقله جانبًا (%2)</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>larger than %1 bytes</source>
        <comment>the settings file</comment>
        <translation>أكبر من %1 بايت</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>it has lines that cannot be read (%1) and cannot be locked (%2)</source>
        <comment>the lines, then the system&apos;s error text</comment>
        <translation>فيه أسطر لا يمكن قراءتها (%1) ولا يمكن قفله (%2)</translation>
    </message>
</context>
<context>
    <name>SaveFailureNotice</name>
    <message>
        <location filename="../src/settings/save_failure_notice.cpp" line="+34"/>
        <source>The settings could not be saved in %1: %2. Halvane goes on with the settings as they are now and tries again at the next save.</source>
        <comment>where (a file&apos;s path, the registry), then why</comment>
        <translation>تعذّر حفظ الإعدادات في %1: %2. يستمر Halvane بالإعدادات كما هي الآن ويحاول مجددًا عند الحفظ التالي.</translation>
    </message>
</context>
<context>
    <name>ScriptClient</name>
    <message>
        <location filename="../src/platform/linux/dbus_script_client.cpp" line="+135"/>
        <source>Without a D-Bus session bus the command line cannot tell whether Halvane runs: %1.</source>
        <comment>why, in words for developers</comment>
        <translation>دون ناقل جلسة D-Bus لا يستطيع سطر الأوامر معرفة ما إذا كان Halvane يعمل: %1.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Halvane runs, but there is no D-Bus session bus here, and the command line reaches it only over the session bus.</source>
        <translation>Halvane يعمل، لكن لا يوجد هنا ناقل جلسة D-Bus، وسطر الأوامر لا يصل إليه إلا عبر ناقل الجلسة.</translation>
    </message>
    <message numerus="yes">
        <location line="+50"/>
        <source>Halvane runs, but it has not come onto the D-Bus session bus within %n seconds, and the command line reaches it only over the session bus.</source>
        <translation>
            <numerusform>Halvane يعمل، لكنه لم يظهر على ناقل جلسة D-Bus خلال %n ثانية، وسطر الأوامر لا يصل إليه إلا عبر ناقل الجلسة.</numerusform>
            <numerusform>Halvane يعمل، لكنه لم يظهر على ناقل جلسة D-Bus خلال ثانية واحدة، وسطر الأوامر لا يصل إليه إلا عبر ناقل الجلسة.</numerusform>
            <numerusform>Halvane يعمل، لكنه لم يظهر على ناقل جلسة D-Bus خلال ثانيتين، وسطر الأوامر لا يصل إليه إلا عبر ناقل الجلسة.</numerusform>
            <numerusform>Halvane يعمل، لكنه لم يظهر على ناقل جلسة D-Bus خلال %n ثوانٍ، وسطر الأوامر لا يصل إليه إلا عبر ناقل الجلسة.</numerusform>
            <numerusform>Halvane يعمل، لكنه لم يظهر على ناقل جلسة D-Bus خلال %n ثانية، وسطر الأوامر لا يصل إليه إلا عبر ناقل الجلسة.</numerusform>
            <numerusform>Halvane يعمل، لكنه لم يظهر على ناقل جلسة D-Bus خلال %n ثانية، وسطر الأوامر لا يصل إليه إلا عبر ناقل الجلسة.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The running Halvane does not offer the scripting interface %1.</source>
        <comment>a D-Bus interface&apos;s name</comment>
        <translation>Halvane العامل لا يوفّر واجهة البرمجة النصية %1.</translation>
    </message>
    <message numerus="yes">
        <location line="+11"/>
        <source>The running Halvane did not answer within %n seconds.</source>
        <translation>
            <numerusform>لم يُجب Halvane العامل خلال %n ثانية.</numerusform>
            <numerusform>لم يُجب Halvane العامل خلال ثانية واحدة.</numerusform>
            <numerusform>لم يُجب Halvane العامل خلال ثانيتين.</numerusform>
            <numerusform>لم يُجب Halvane العامل خلال %n ثوانٍ.</numerusform>
            <numerusform>لم يُجب Halvane العامل خلال %n ثانية.</numerusform>
            <numerusform>لم يُجب Halvane العامل خلال %n ثانية.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/platform/windows/win_script_client.cpp" line="+58"/>
        <source>Halvane is running but does not take requests.</source>
        <translation>Halvane يعمل لكنه لا يقبل الطلبات.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>No window for the answer could be made (error %1).</source>
        <comment>a system error code</comment>
        <translation>تعذّر إنشاء نافذة للإجابة (الخطأ %1).</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Halvane is running but did not answer (error %1).</source>
        <comment>a system error code</comment>
        <translation>Halvane يعمل لكنه لم يُجب (الخطأ %1).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Halvane is running but did not take the request.</source>
        <translation>Halvane يعمل لكنه لم يقبل الطلب.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Halvane&apos;s answer could not be read.</source>
        <translation>تعذّرت قراءة إجابة Halvane.</translation>
    </message>
</context>
<context>
    <name>ScriptCommands</name>
    <message>
        <location filename="../src/app/script_commands.cpp" line="+76"/>
        <source>A countdown of 0 seconds would act at once, without a warning: give at least 1 second, or run the action at once with RunNow (on the command line: --now ACTION).</source>
        <translation>العدّ التنازلي من 0 ثانية سينفّذ الإجراء فورًا، دون تحذير: أعطِ ثانية واحدة على الأقل، أو نفّذ الإجراء فورًا باستخدام RunNow (في سطر الأوامر: --now ACTION).</translation>
    </message>
    <message>
        <location line="+10"/>
        <source> and </source>
        <comment>before the last name of a list</comment>
        <translation> و</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>, </source>
        <comment>between two names of a list</comment>
        <translation>، </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unknown action %1: the actions are %2.</source>
        <comment>what was given, the list</comment>
        <translation>إجراء غير معروف %1: الإجراءات هي %2.</translation>
    </message>
    <message>
        <location line="+103"/>
        <source>A countdown runs for at most 23:59:59 (%1 seconds); %2 seconds is longer: use StartAt for a later moment.</source>
        <translation>يستمر العدّ التنازلي 23:59:59 على الأكثر (%1 ثانية)؛ %2 ثانية أطول من ذلك: استخدم StartAt للحظة لاحقة.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The moment %1 seconds after 1970-01-01 00:00 UTC lies outside the dates Halvane can show (%2 to %3).</source>
        <translation>اللحظة التي تلي 1970-01-01 00:00 UTC بـ %1 ثانية خارج التواريخ التي يستطيع Halvane عرضها (%2 إلى %3).</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+85"/>
        <source>The date and time %1 have already passed.</source>
        <translation>التاريخ والوقت %1 قد مضيا.</translation>
    </message>
    <message>
        <location line="-82"/>
        <source>The date and time %1 are less than two seconds ahead: give a later moment.</source>
        <translation>التاريخ والوقت %1 يأتيان بعد أقل من ثانيتين: أعطِ لحظة لاحقة.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The date and time %1 lie too far ahead: the timer counts at most %2 seconds.</source>
        <translation>التاريخ والوقت %1 بعيدان جدًا: المؤقت يعدّ %2 ثانية على الأكثر.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The CPU timer waits %1 to %2 minutes; %3 is out of range.</source>
        <translation>ينتظر مؤقت المعالج من %1 إلى %2 دقيقة؛ %3 خارج النطاق.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The CPU load limit goes from %1 to %2 percent; %3 is out of range.</source>
        <translation>حدّ حِمل المعالج من %1 إلى %2 بالمئة؛ %3 خارج النطاق.</translation>
    </message>
    <message>
        <location filename="../src/platform/windows/win_script_endpoint.cpp" line="+80"/>
        <source>The request could not be read.</source>
        <translation>تعذّرت قراءة الطلب.</translation>
    </message>
</context>
<context>
    <name>SessionInputIdleness</name>
    <message>
        <location filename="../src/platform/linux/session_input_idleness.cpp" line="+102"/>
        <source>Nobody at the keyboard cannot be told here: neither the X11 display nor the desktop (GNOME&apos;s idle monitor, the screen saver service) says when input came last.</source>
        <translation>لا يمكن هنا معرفة ما إذا كان أحد أمام لوحة المفاتيح: لا شاشة X11 ولا سطح المكتب (مراقب الخمول في GNOME، خدمة حافظة الشاشة) يُخبران بوقت آخر إدخال.</translation>
    </message>
</context>
<context>
    <name>StatusBar</name>
    <message>
        <location filename="../src/schedulers/status_bar_updater.cpp" line="+123"/>
        <source>n/a</source>
        <comment>the CPU load panel when the load cannot be read</comment>
        <translation>غير متاح</translation>
    </message>
</context>
<context>
    <name>SystemSchedule</name>
    <message>
        <location filename="../src/platform/linux/systemd_schedule.cpp" line="+153"/>
        <source>the system&apos;s login manager cannot be reached</source>
        <translation>تعذّر الوصول إلى مدير تسجيل الدخول في النظام</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>nothing was scheduled any more</source>
        <translation>لم يعد هناك شيء مجدول</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>you are not allowed to cancel it (it needs an administrator&apos;s password)</source>
        <translation>لا يُسمح لك بإلغائه (يتطلب كلمة مرور المدير)</translation>
    </message>
</context>
<context>
    <name>TipOfDay</name>
    <message>
        <location filename="../src/dialogs/tip_of_day.cpp" line="+16"/>
        <source>If you precisely do not know, when it is necessary for you<byte value="xd"/>to execute shutdown, but the computer when performs work, strongly uses CPU then, use CPU timer. Action will be executed, if loading CPU will not exceed the level set by you in current of set time.</source>
        <extracomment>A hint of the tip of the day. The carriage return breaks the line; it may move or go.</extracomment>
        <translation>إن كنت لا تعرف بالضبط متى تحتاج إلى إيقاف التشغيل،
لكن الحاسوب يستخدم المعالج بكثافة حين يعمل، فاستخدم مؤقت المعالج. سيُنفَّذ الإجراء إن لم يتجاوز حِمل المعالج المستوى الذي ضبطته طوال المدة التي حددتها.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>To avoid loss of not saved information it is necessary to use a shutdown mode «Hibernate». The all data will be saved and restored after Windows start.</source>
        <extracomment>A hint of the tip-of-the-day window.</extracomment>
        <translation>لتجنّب فقدان المعلومات غير المحفوظة استخدم وضع الإيقاف «إسبات». ستُحفظ كل البيانات وتُستعاد بعد بدء Windows.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>You can use Hot keys for fast performance of action.</source>
        <extracomment>A hint of the tip-of-the-day window.</extracomment>
        <translation>يمكنك استخدام مفاتيح الاختصار لتنفيذ الإجراءات بسرعة.</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <location filename="../src/actions/action_kind.h" line="-95"/>
        <source>&amp;Power off</source>
        <translation>&amp;إيقاف التشغيل</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Reboot</source>
        <translation>إ&amp;عادة التشغيل</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>&amp;Log off</source>
        <translation>تسجي&amp;ل الخروج</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Suspend</source>
        <translation>&amp;تعليق</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Hibernate</source>
        <translation>إ&amp;سبات</translation>
    </message>
    <message>
        <location filename="../src/app/tray_menu.h" line="+37"/>
        <source>R&amp;eference</source>
        <translation>ال&amp;مرجع</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Tip of Day</source>
        <translation>تلميحة ال&amp;يوم</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Check updates</source>
        <translation>التحقق من التح&amp;ديثات</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send e&amp;mail to support</source>
        <translation>إرسال &amp;بريد إلى الدعم</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;About...</source>
        <translation>&amp;حول...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>St&amp;op timer</source>
        <translation>إي&amp;قاف المؤقت</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>E&amp;xit</source>
        <translation>&amp;خروج</translation>
    </message>
</context>
<context>
    <name>WhenDoneOptions</name>
    <message>
        <location filename="../src/app/when_done_options.cpp" line="+46"/>
        <source>--when-ends needs a program&apos;s name or a process id.</source>
        <translation>يحتاج --when-ends إلى اسم برنامج أو معرّف عملية.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>--%1: %2 is not a whole number.</source>
        <extracomment>%1 is an option such as --when-away, %2 what was given after it</extracomment>
        <translation>--%1: %2 ليس عددًا صحيحًا.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>--for: %1 is not a whole number of minutes.</source>
        <translation>--for: %1 ليس عددًا صحيحًا من الدقائق.</translation>
    </message>
</context>
<context>
    <name>WhenDoneRequest</name>
    <message>
        <location filename="../src/platform/when_done_request.cpp" line="+45"/>
        <source>&quot;program&quot; must be a text, the program&apos;s name.</source>
        <translation>يجب أن يكون &quot;program&quot; نصًا، هو اسم البرنامج.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Unknown condition &quot;%1&quot;: the conditions are program, pid, network_kbps, disk_mbps, away_minutes, cpu_percent and hold_minutes.</source>
        <extracomment>%1 is a key a script sent; the keys are not translated</extracomment>
        <translation>شرط غير معروف &quot;%1&quot;: الشروط هي program وpid وnetwork_kbps وdisk_mbps وaway_minutes وcpu_percent وhold_minutes.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&quot;%1&quot; must be a whole number.</source>
        <extracomment>%1 is a key a script sent</extracomment>
        <translation>يجب أن يكون &quot;%1&quot; عددًا صحيحًا.</translation>
    </message>
</context>
<context>
    <name>WhenDoneScript</name>
    <message>
        <location filename="../src/app/when_done_script.cpp" line="+24"/>
        <source>%1 goes from %2 to %3; %4 is out of range.</source>
        <extracomment>%1 is a condition&apos;s key (not translated), %2 and %3 its bounds, %4 the value given</extracomment>
        <translation>يتراوح %1 من %2 إلى %3؛ %4 خارج النطاق.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Give program or pid, not both.</source>
        <translation>أعطِ program أو pid، لا كليهما.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Give at least one condition: program, pid, network_kbps, disk_mbps, away_minutes or cpu_percent.</source>
        <translation>أعطِ شرطًا واحدًا على الأقل: program أو pid أو network_kbps أو disk_mbps أو away_minutes أو cpu_percent.</translation>
    </message>
</context>
<context>
    <name>WhenDoneTrigger</name>
    <message>
        <location filename="../src/engine/when_done_trigger.cpp" line="+70"/>
        <source>The network&apos;s traffic cannot be read on this system.</source>
        <translation>لا يمكن قراءة حركة الشبكة على هذا النظام.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The disks&apos; traffic cannot be read on this system.</source>
        <translation>لا يمكن قراءة حركة الأقراص على هذا النظام.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This system does not tell when the keyboard and mouse were last used.</source>
        <translation>لا يُخبر هذا النظام بآخر وقت استُخدمت فيه لوحة المفاتيح والفأرة.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The processor load cannot be read on this system.</source>
        <translation>لا يمكن قراءة حِمل المعالج على هذا النظام.</translation>
    </message>
    <message>
        <location line="+194"/>
        <source>process %1</source>
        <translation>العملية %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 to end</source>
        <extracomment>what a &quot;when done&quot; trigger still waits for; %1 is a program or process</extracomment>
        <translation>انتهاء %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the conditions to hold %1 min</source>
        <extracomment>what a &quot;when done&quot; trigger still waits for; %1 is a number of minutes</extracomment>
        <translation>بقاء الشروط متحققة لمدة %1 دقيقة</translation>
    </message>
</context>
<context>
    <name>WindowsPower</name>
    <message>
        <location filename="../src/platform/windows_power.cpp" line="+17"/>
        <source>Exit Error</source>
        <comment>a power off or reboot could not be started</comment>
        <translation>خطأ في إيقاف التشغيل</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 Failed</source>
        <comment>a message box&apos;s title: the system call that failed</comment>
        <translation>فشل %1</translation>
    </message>
</context>
<context>
    <name>halvane::AboutWindow</name>
    <message>
        <location filename="../src/dialogs/about_window.cpp" line="+56"/>
        <source>About...</source>
        <translation>حول...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Support Email: for comments, bugs, or any questions </source>
        <extracomment>The link to the maker&apos;s contact page; the window grows to fit it.</extracomment>
        <translation>بريد الدعم: للملاحظات أو العلل أو أي أسئلة </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Halvane home page</source>
        <translation>الصفحة الرئيسية لـ Halvane</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Credits</source>
        <translation>المساهمون</translation>
    </message>
</context>
<context>
    <name>halvane::AlarmWindow</name>
    <message>
        <location filename="../src/schedulers/alarm_window.cpp" line="+30"/>
        <source>Alarm clock</source>
        <comment>a picture of an alarm clock</comment>
        <translation>المنبّه</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Halvane Alarm clock</source>
        <translation>منبّه Halvane</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Turn off Alarm clock.</source>
        <translation>أطفئ المنبّه.</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+5"/>
        <source>Turn off</source>
        <comment>stops the alarm</comment>
        <translation>إطفاء</translation>
    </message>
</context>
<context>
    <name>halvane::BeforeActionBox</name>
    <message>
        <location filename="../src/app/before_action_box.cpp" line="+11"/>
        <source>Before the action</source>
        <extracomment>The title of a group on the Options page: what happens before a timer acts.</extracomment>
        <translation>قبل الإجراء</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Keep the computer awake</source>
        <extracomment>Checked: the computer does not go to sleep by itself while a timer is armed.</extracomment>
        <translation>إبقاء الحاسوب مستيقظًا</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>While a timer that powers off, restarts, logs off, hibernates or rings the alarm is armed, the computer does not suspend by itself. You can still suspend it.</source>
        <translation>ما دام مؤقت يوقف التشغيل أو يعيده أو يسجّل الخروج أو يُسبت الحاسوب أو يشغّل المنبّه مفعّلًا، فلن يدخل الحاسوب في التعليق من تلقاء نفسه. يمكنك مع ذلك تعليقه بنفسك.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Notices, minutes ahead:</source>
        <extracomment>Followed by a field holding minutes before the action, such as &quot;10, 1&quot;.</extracomment>
        <translation>الإشعارات، قبل كم دقيقة:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Notices, minutes ahead</source>
        <extracomment>The accessible name of the field of minutes before the action at which notices show.</extracomment>
        <translation>الإشعارات، قبل كم دقيقة</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A desktop notice shows this many minutes before a timer acts, once for each number (for example 10, 1). Empty: no notices.</source>
        <translation>يظهر إشعار على سطح المكتب قبل أن يعمل المؤقت بهذا العدد من الدقائق، مرة لكل رقم (مثلًا 10, 1). فارغ: بلا إشعارات.</translation>
    </message>
</context>
<context>
    <name>halvane::CountdownTab</name>
    <message>
        <location filename="../src/app/countdown_tab.cpp" line="+10"/>
        <source>CountDown Timer</source>
        <translation>مؤقت العدّ التنازلي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CountDown timer</source>
        <translation>مؤقت العدّ التنازلي</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Time</source>
        <comment>the duration to count down</comment>
        <translation>المدة</translation>
    </message>
</context>
<context>
    <name>halvane::CpuTimerTab</name>
    <message>
        <location filename="../src/app/cpu_timer_tab.cpp" line="+11"/>
        <source>CPU Timer</source>
        <translation>مؤقت المعالج</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CPU timer</source>
        <translation>مؤقت المعالج</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Time of minimal CPU using (minutes)</source>
        <translation>مدة الاستخدام الأدنى للمعالج (دقائق)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Maximal use of CPU (%)</source>
        <translation>أقصى استخدام للمعالج (%)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The processor load cannot be read on this system: the CPU timer cannot fire.</source>
        <translation>لا يمكن قراءة حِمل المعالج على هذا النظام: لا يمكن لمؤقت المعالج أن يعمل.</translation>
    </message>
</context>
<context>
    <name>halvane::DateTimerTab</name>
    <message>
        <location filename="../src/app/date_timer_tab.cpp" line="+12"/>
        <location line="+1"/>
        <source>Timer of system time</source>
        <translation>مؤقت وقت النظام</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Time</source>
        <comment>the time of day to act at</comment>
        <translation>الوقت</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Date</source>
        <comment>the day to act on</comment>
        <translation>التاريخ</translation>
    </message>
</context>
<context>
    <name>halvane::HotkeyEdit</name>
    <message>
        <location filename="../src/widgets/hotkey_edit.cpp" line="+43"/>
        <source>Hold Ctrl, Alt or %1 with the key</source>
        <extracomment>beside a hotkey field given a key without a modifier; %1 is the logo key (Super, Win)</extracomment>
        <translation>اضغط Ctrl أو Alt أو %1 مع المفتاح</translation>
    </message>
</context>
<context>
    <name>halvane::MainStatusBar</name>
    <message>
        <location filename="../src/app/main_status_bar.cpp" line="+53"/>
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Time</source>
        <translation>الوقت</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>CPU Usage</source>
        <translation>استخدام المعالج</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>%1 in</source>
        <comment>the action a timer counts towards, before its time left: Power off in</comment>
        <translation>%1 خلال</translation>
    </message>
</context>
<context>
    <name>halvane::MainWindow</name>
    <message>
        <location filename="../src/app/main_window.cpp" line="+122"/>
        <source>Options</source>
        <comment>the tab of the program&apos;s settings</comment>
        <translation>الخيارات</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Halvane goes on running: this desktop has no notification area, so the window waits in the window list. Starting Halvane again also brings it back, as does a tray.</source>
        <translation>يستمر Halvane في العمل: لا توجد منطقة إشعارات في سطح المكتب هذا، لذا تنتظر النافذة في قائمة النوافذ. تشغيل Halvane مجددًا يعيدها أيضًا، وكذلك ظهور علبة النظام.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Apply</source>
        <translation>تطبيق</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <comment>forgets the changes since the last Apply</comment>
        <translation>إلغاء</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>&amp;File</source>
        <translation>&amp;ملف</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E&amp;xit</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Help</source>
        <comment>the menu</comment>
        <translation>م&amp;ساعدة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Reference</source>
        <comment>the help pages</comment>
        <translation>المرج&amp;ع</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Send e-mail to support</source>
        <translation>&amp;أرسل بريدًا إلى الدعم</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Check for updates</source>
        <translation>&amp;تحقق من التحديثات</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;About...</source>
        <translation>&amp;حول...</translation>
    </message>
</context>
<context>
    <name>halvane::NoticesAhead</name>
    <message>
        <location filename="../src/app/notices_ahead.cpp" line="+60"/>
        <source>Halvane will %1 at %2, in 1 minute.</source>
        <extracomment>A desktop notice a minute before a timer acts. %1: what is planned (&quot;power off this computer&quot;), %2: the time (with the date when it is not today).</extracomment>
        <translation>سيقوم Halvane ب%1 في %2، بعد دقيقة واحدة.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Halvane will %1 at %2, in %3 minutes.</source>
        <extracomment>A desktop notice before a timer acts. %1: what is planned (&quot;power off this computer&quot;), %2: the time (with the date when it is not today), %3: minutes from now (2 or more).</extracomment>
        <translation>سيقوم Halvane ب%1 في %2، بعد %3 دقيقة.</translation>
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
        <translation>تفضيلات البرنامج </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Automatically load when Windows starts.</source>
        <extracomment>The program starts with the user&apos;s session, on any system.</extracomment>
        <translation>التشغيل تلقائيًا عند بدء الجلسة.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Always start in system tray only.</source>
        <translation>البدء دائمًا في علبة النظام فقط.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Display the left time.</source>
        <extracomment>Shows the small window with the time left while a timer runs.</extracomment>
        <translation>عرض الوقت المتبقي.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Force open programs to close.</source>
        <translation>إجبار البرامج المفتوحة على الإغلاق.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show warning window before action.</source>
        <translation>عرض نافذة تحذير قبل الإجراء.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>HotKeys</source>
        <translation>مفاتيح الاختصار</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>On Wayland the desktop places every window: the time-left window does not open at its stored place, and the warning and the alarm clock may open behind other windows.</source>
        <translation>في Wayland يضع سطح المكتب كل نافذة بنفسه: لا تُفتح نافذة الوقت المتبقي في مكانها المحفوظ، وقد يُفتح التحذير والمنبّه خلف نوافذ أخرى.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Drive to open</source>
        <comment>the CD drive whose door a hotkey opens</comment>
        <translation>محرك الأقراص المراد فتحه</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Drive to close</source>
        <comment>the CD drive whose door a hotkey closes</comment>
        <translation>محرك الأقراص المراد إغلاقه</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Help: Options</source>
        <comment>the tab&apos;s picture that opens its help page</comment>
        <translation>مساعدة: الخيارات</translation>
    </message>
</context>
<context>
    <name>halvane::SideBar</name>
    <message>
        <location filename="../src/app/side_bar.cpp" line="+31"/>
        <source>arrow</source>
        <comment>the glyph beside a side bar section&apos;s header that shows whether it is open</comment>
        <translation>سهم</translation>
    </message>
    <message>
        <location line="+72"/>
        <source> Help</source>
        <comment>the side bar&apos;s section header</comment>
        <translation> مساعدة</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Help for this tab</source>
        <translation>مساعدة لهذا اللسان</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Reference</source>
        <translation>المرجع</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About programm...</source>
        <translation>حول البرنامج...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Support</source>
        <translation>الدعم</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Check Updates</source>
        <extracomment>the link that opens the maker&apos;s home page</extracomment>
        <translation>التحقق من التحديثات</translation>
    </message>
    <message>
        <location line="+20"/>
        <source> Quick start, to sleep</source>
        <translation> مؤقت النوم</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>in 15 minuts</source>
        <extracomment>a quick-start preset: a countdown of this length (the English spelling is not to be copied)</extracomment>
        <translation>بعد 15 دقيقة</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>in 30 minuts</source>
        <translation>بعد 30 دقيقة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>in 1 hour</source>
        <translation>بعد ساعة</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>in 2 hours</source>
        <translation>بعد ساعتين</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>in 3 hours</source>
        <translation>بعد 3 ساعات</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>in 4 hours</source>
        <translation>بعد 4 ساعات</translation>
    </message>
</context>
<context>
    <name>halvane::StayAwake</name>
    <message>
        <location filename="../src/app/stay_awake.cpp" line="+44"/>
        <source>Halvane will %1 once the processor is idle</source>
        <extracomment>Why the computer is kept awake; %1: what is planned (&quot;power off this computer&quot;).</extracomment>
        <translation>سيقوم Halvane ب%1 حين يصبح المعالج خاملًا</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Halvane will %1 at %2</source>
        <extracomment>Why the computer is kept awake; %1: what is planned (&quot;power off this computer&quot;), %2: the time, with the date when it is not today.</extracomment>
        <translation>سيقوم Halvane ب%1 في %2</translation>
    </message>
</context>
<context>
    <name>halvane::SystemScheduleView</name>
    <message>
        <location filename="../src/app/system_schedule_view.cpp" line="+34"/>
        <source>Cancel it</source>
        <extracomment>A button beside &quot;The system will power off at 22:00&quot; in the status bar.</extracomment>
        <translation>ألغِه</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel the system&apos;s shutdown</source>
        <extracomment>The accessible name of the button that cancels the system&apos;s own scheduled shutdown.</extracomment>
        <translation>إلغاء إيقاف التشغيل المجدول للنظام</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The system will power off at %1</source>
        <extracomment>The system&apos;s own scheduled shutdown (`shutdown`); %1: the time.</extracomment>
        <translation>سيُوقف النظام التشغيل في %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The system will restart at %1</source>
        <extracomment>The system&apos;s own scheduled restart (`shutdown -r`); %1: the time.</extracomment>
        <translation>سيُعيد النظام التشغيل في %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The system will halt at %1</source>
        <extracomment>The system&apos;s own scheduled halt (`shutdown -H`); %1: the time.</extracomment>
        <translation>سيتوقف النظام (halt) في %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The system will shut down at %1</source>
        <extracomment>The system&apos;s own scheduled shutdown of another kind; %1: the time.</extracomment>
        <translation>سيُغلق النظام في %1</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>The system&apos;s scheduled shutdown was not cancelled: %1.</source>
        <extracomment>%1: why the system did not cancel its scheduled shutdown, in plain words.</extracomment>
        <translation>لم يُلغَ إيقاف التشغيل المجدول للنظام: %1.</translation>
    </message>
</context>
<context>
    <name>halvane::TimeLeftWindow</name>
    <message>
        <location filename="../src/schedulers/time_left_window.cpp" line="+33"/>
        <source>Time left</source>
        <translation>الوقت المتبقي</translation>
    </message>
</context>
<context>
    <name>halvane::TipWindow</name>
    <message>
        <location filename="../src/dialogs/tip_window.cpp" line="+40"/>
        <source>Tip of day</source>
        <translation>تلميحة اليوم</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Did you now?</source>
        <comment>the tip&apos;s heading: did you know?</comment>
        <translation>هل تعلم؟</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Show tips at startup</source>
        <translation>عرض التلميحات عند البدء</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Next Tip</source>
        <translation>التلميحة التالية</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Close</source>
        <comment>closes the window</comment>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>halvane::TrayPostpone</name>
    <message>
        <location filename="../src/app/tray_postpone.cpp" line="+14"/>
        <source>Postpone &amp;by 15 minutes</source>
        <extracomment>A line of the tray menu while a timer counts; the letter after &amp; picks it from the keyboard.</extracomment>
        <translation>تأ&amp;جيل 15 دقيقة</translation>
    </message>
</context>
<context>
    <name>halvane::TriggerDoors</name>
    <message>
        <location filename="../src/app/trigger_doors.cpp" line="+156"/>
        <source>This system does not tell when the keyboard and mouse were last used.</source>
        <translation>لا يُخبر هذا النظام بآخر وقت استُخدمت فيه لوحة المفاتيح والفأرة.</translation>
    </message>
</context>
<context>
    <name>halvane::TriggerTab</name>
    <message>
        <location filename="../src/app/trigger_tab.cpp" line="+16"/>
        <source>Actions</source>
        <translation>الإجراءات</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Start</source>
        <comment>starts the tab&apos;s timer</comment>
        <translation>ابدأ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop</source>
        <comment>stops every timer</comment>
        <translation>إيقاف</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Help</source>
        <comment>a button that opens the tab&apos;s help page</comment>
        <translation>مساعدة</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Help: %1</source>
        <comment>the picture that opens the help page of a tab, by its caption</comment>
        <translation>مساعدة: %1</translation>
    </message>
</context>
<context>
    <name>halvane::WarningWindow</name>
    <message>
        <location filename="../src/schedulers/warning_window.cpp" line="+50"/>
        <location line="+7"/>
        <source>Warning!</source>
        <translation>تحذير!</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Run now</source>
        <comment>runs the action at once</comment>
        <translation>نفّذ الآن</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stop action</source>
        <translation>أوقف الإجراء</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Action will be executed in 1 second</source>
        <translation>سيُنفَّذ الإجراء خلال ثانية واحدة</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Action will be executed in %n seconds</source>
        <comment>the seconds left; 1 has a sentence of its own</comment>
        <translation>
            <numerusform>سيُنفَّذ الإجراء خلال %n ثانية</numerusform>
            <numerusform>سيُنفَّذ الإجراء خلال ثانية واحدة</numerusform>
            <numerusform>سيُنفَّذ الإجراء خلال ثانيتين</numerusform>
            <numerusform>سيُنفَّذ الإجراء خلال %n ثوانٍ</numerusform>
            <numerusform>سيُنفَّذ الإجراء خلال %n ثانية</numerusform>
            <numerusform>سيُنفَّذ الإجراء خلال %n ثانية</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>halvane::WhenDoneTab</name>
    <message>
        <location filename="../src/app/when_done_tab.cpp" line="+56"/>
        <source>When done</source>
        <extracomment>the tab of the triggers that wait for work to end (a program, downloads, the user)</extracomment>
        <translation>عند الانتهاء</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Run the action when</source>
        <translation>نفِّذ الإجراء حين</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A program ends:</source>
        <translation>ينتهي برنامج:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a program&apos;s name or process id, or pick one</source>
        <translation>اسم برنامج أو معرّف عملية، أو اختر واحدًا</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Program</source>
        <translation>البرنامج</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Network below (KB/s):</source>
        <translation>الشبكة أقل من (ك.بايت/ث):</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Disks below (MB/s):</source>
        <translation>الأقراص أقل من (م.بايت/ث):</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No input for (min):</source>
        <translation>لا إدخال لمدة (دقائق):</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>CPU at or below (%):</source>
        <translation>حِمل المعالج لا يتجاوز (%):</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Hold all for (min):</source>
        <translation>تحقُّق الكل لمدة (دقائق):</translation>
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
        <translation>لقد انتهى.</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n process(es) still running</source>
        <extracomment>how many processes of the program waited for still run</extracomment>
        <translation>
            <numerusform>لا تزال %n عملية قيد التشغيل</numerusform>
            <numerusform>لا تزال عملية واحدة قيد التشغيل</numerusform>
            <numerusform>لا تزال عمليتان قيد التشغيل</numerusform>
            <numerusform>لا تزال %n عمليات قيد التشغيل</numerusform>
            <numerusform>لا تزال %n عملية قيد التشغيل</numerusform>
            <numerusform>لا تزال %n عملية قيد التشغيل</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 KB/s</source>
        <translation>%1 ك.بايت/ث</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 MB/s</source>
        <translation>%1 م.بايت/ث</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>idle %1</source>
        <translation>خامل: %1</translation>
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
        <translation>متحققة: %1</translation>
    </message>
</context>
<context>
    <name>halvane::platform::PortalHotkeys</name>
    <message>
        <location filename="../src/platform/linux/portal_hotkeys.cpp" line="+78"/>
        <source>not assigned</source>
        <comment>global keys the desktop gave a shortcut: none</comment>
        <translation>غير معيَّن</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This desktop hands out global keys itself: it may ask you first, and it may give other keys than those chosen here. The keys it gave are shown beside each row.</source>
        <translation>يوزّع سطح المكتب هذا المفاتيح العامة بنفسه: قد يسألك أولًا، وقد يعطي مفاتيح غير التي اخترتها هنا. تظهر المفاتيح التي أعطاها بجانب كل صف.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Hotkey %1</source>
        <comment>a global key by its number</comment>
        <translation>مفتاح الاختصار %1</translation>
    </message>
</context>
</TS>
