; The Windows installer of Halvane, built by scripts/package-windows with makensis:
;   makensis -DVERSION=<x.y.z> -DPROGRAM=<halvane.exe> -DPAGES=<help folder> -DICON=<halvane.ico>
;            -DOUTFILE=<halvane-x.y.z-setup.exe> halvane.nsi
; It installs halvane.exe and the help pages (data\) into Program Files, a Start-menu shortcut
; for every user, and the entry in "Apps" (Add/Remove Programs). /S installs silently.
; The uninstaller removes all of these and the autorun value; it keeps the settings unless asked
; (a question in the window, or /REMOVESETTINGS when silent).
; A 64-bit installer, as the program is: it runs where no 32-bit layer is installed.
Target amd64-unicode
SetCompressor /SOLID lzma

!include "FileFunc.nsh"
!include "LogicLib.nsh"
!include "WinMessages.nsh"

!define NAME "Halvane"
!define PUBLISHER "The Halvane developers"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Halvane"
!define RUN_KEY "Software\Microsoft\Windows\CurrentVersion\Run"
!define RUN_VALUE "Halvane Zuri"
!define SETTINGS_KEY "Software\Corvessa\Halvane_Zuri"

Name "${NAME}"
OutFile "${OUTFILE}"
Icon "${ICON}"
UninstallIcon "${ICON}"
InstallDir "$PROGRAMFILES64\${NAME}"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
RequestExecutionLevel admin
ShowInstDetails show
ShowUninstDetails show
VIProductVersion "${VERSION}.0"
VIAddVersionKey "ProductName" "${NAME}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "CompanyName" "${PUBLISHER}"
VIAddVersionKey "FileDescription" "${NAME} installer"
VIAddVersionKey "LegalCopyright" "${PUBLISHER}"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Function .onInit
  ; The 64-bit view of the registry, which the program reads.
  SetRegView 64
FunctionEnd

Section "Halvane"
  SetShellVarContext all
  SetOutPath "$INSTDIR"
  File "/oname=halvane.exe" "${PROGRAM}"
  SetOutPath "$INSTDIR\data"
  File "${PAGES}\*.html"
  File "${PAGES}\*.css"
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  CreateShortcut "$SMPROGRAMS\${NAME}.lnk" "$INSTDIR\halvane.exe" "" "$INSTDIR\halvane.exe" 0

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${NAME}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\halvane.exe,0"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  IntFmt $0 "0x%08X" $0
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" "$0"
SectionEnd

Function un.onInit
  SetRegView 64
FunctionEnd

Section "Uninstall"
  SetShellVarContext all
  ; A running Halvane holds its program file: it is asked to close for real (WM_CLOSE to its
  ; session window, as taskkill does; it saves its window state), and the file is deleted once
  ; the process has let go of it (a few seconds at most). The request is posted again while the
  ; window is there: a program that has only just started may not have made it yet.
  StrCpy $1 0
  ${Do}
    FindWindow $0 "org.halvane.Halvane.Session"
    ${If} $0 <> 0
      System::Call "user32::PostMessageW(p r0, i ${WM_CLOSE}, p 0, p 0)"
    ${EndIf}
    ClearErrors
    Delete "$INSTDIR\halvane.exe"
    ${IfNot} ${FileExists} "$INSTDIR\halvane.exe"
      ${ExitDo}
    ${EndIf}
    ${If} $1 >= 100
      DetailPrint "halvane.exe is still in use; it is removed at the next restart."
      Delete /REBOOTOK "$INSTDIR\halvane.exe"
      ${ExitDo}
    ${EndIf}
    Sleep 200
    IntOp $1 $1 + 1
  ${Loop}
  Delete "$INSTDIR\uninstall.exe"
  Delete "$INSTDIR\data\*.html"
  Delete "$INSTDIR\data\*.css"
  RMDir "$INSTDIR\data"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\${NAME}.lnk"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
  ; Autorun: the machine's value, and that of the user who uninstalls.
  DeleteRegValue HKLM "${RUN_KEY}" "${RUN_VALUE}"
  DeleteRegValue HKCU "${RUN_KEY}" "${RUN_VALUE}"

  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/REMOVESETTINGS" $1
  ${If} ${Errors}
    MessageBox MB_YESNO|MB_DEFBUTTON2|MB_ICONQUESTION \
      "Remove your Halvane settings too?$\r$\n(They are kept for a later installation otherwise.)" \
      /SD IDNO IDNO keepSettings
  ${EndIf}
  DeleteRegKey HKLM "${SETTINGS_KEY}"
  DeleteRegKey /ifempty HKLM "Software\Corvessa"
  DeleteRegKey HKCU "${SETTINGS_KEY}"
  DeleteRegKey /ifempty HKCU "Software\Corvessa"
  keepSettings:
SectionEnd
