; The installer of tindo.scr, a 64-bit one: it writes the real system
; folder, which a 32-bit installer sees only through redirection.
;   makensis -DVERSION=1.0.0 -DSCR=path/tindo.scr -DOUTFILE=setup.exe tindo.nsi
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma

!include LogicLib.nsh

!define KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Tindo"
!define DESKTOP "Control Panel\Desktop"

Name "Tindo Alarm Clock"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Tindo"
RequestExecutionLevel admin
ShowInstDetails show
VIProductVersion "${VERSION}.0"
VIAddVersionKey "ProductName" "Tindo Alarm Clock"
VIAddVersionKey "FileDescription" "Tindo Alarm Clock installer"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "LegalCopyright" "Tindo developers"

Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Section "Tindo"
    SetOutPath "$SYSDIR"
    File "/oname=tindo.scr" "${SCR}"
    ; The user's screen saver from now on, as Screen Saver Settings sets it.
    WriteRegStr HKCU "${DESKTOP}" "SCRNSAVE.EXE" "$SYSDIR\tindo.scr"
    WriteRegStr HKCU "${DESKTOP}" "ScreenSaveActive" "1"
    CreateDirectory "$INSTDIR"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    ; Apps & features.
    WriteRegStr HKLM "${KEY}" "DisplayName" "Tindo Alarm Clock"
    WriteRegStr HKLM "${KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${KEY}" "Publisher" "Tindo developers"
    WriteRegStr HKLM "${KEY}" "DisplayIcon" "$SYSDIR\tindo.scr"
    WriteRegStr HKLM "${KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKLM "${KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKLM "${KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
    Delete "$SYSDIR\tindo.scr"
    ; Another saver chosen since is left as the user chose it.
    ReadRegStr $0 HKCU "${DESKTOP}" "SCRNSAVE.EXE"
    ${If} $0 == "$SYSDIR\tindo.scr"
        DeleteRegValue HKCU "${DESKTOP}" "SCRNSAVE.EXE"
    ${EndIf}
    DeleteRegKey HKLM "${KEY}"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
SectionEnd
