; The Windows installer: per user, no administrator; a Start-menu folder with the editor and
; the guide; an entry in "Apps & features"; "Open with Tavix Edit" for the level files, never
; the default program for .mni (the game's graphics files end so too).
; makensis -DVERSION=1.0 -DICON=tavix-edit.ico -DFILES=files.nsh -DREMOVALS=removals.nsh -DOUTFILE=setup.exe
; (scripts/package-windows.sh writes the two lists of the files, which install and remove them)
; A 64-bit installer, as the programs are: it runs where they run (wine64 included).
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestDPIAware true

!define NAME "Tavix Edit"
!define PUBLISHER "The Tavix Edit developers"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\TavixEdit"
!define PROGID "TavixEdit.Level"

Name "${NAME} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\${NAME}"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
Icon "${ICON}"
UninstallIcon "${ICON}"
VIProductVersion "${VERSION}.0.0"
VIAddVersionKey "ProductName" "${NAME}"
VIAddVersionKey "CompanyName" "${PUBLISHER}"
VIAddVersionKey "FileDescription" "${NAME} installer"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "LegalCopyright" "MIT licence, see LICENSE.txt"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage components
UninstPage instfiles

Section "Tavix Edit"
  SetShellVarContext current
  SetOutPath "$INSTDIR"
  !include "${FILES}"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  CreateDirectory "$SMPROGRAMS\${NAME}"
  CreateShortCut "$SMPROGRAMS\${NAME}\${NAME}.lnk" "$INSTDIR\tavix-edit.exe"
  CreateShortCut "$SMPROGRAMS\${NAME}\${NAME} Guide.lnk" "$INSTDIR\guide.html"
  CreateShortCut "$SMPROGRAMS\${NAME}\Read Me.lnk" "$INSTDIR\README.txt"

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${NAME}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\tavix-edit.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1

  ; "Open with": the program's own type, offered for .mni beside whatever opens it now.
  WriteRegStr HKCU "Software\Classes\${PROGID}" "" "Tavix level"
  WriteRegStr HKCU "Software\Classes\${PROGID}" "FriendlyTypeName" "Tavix level"
  WriteRegStr HKCU "Software\Classes\${PROGID}\DefaultIcon" "" "$INSTDIR\tavix-edit.exe,0"
  WriteRegStr HKCU "Software\Classes\${PROGID}\shell\open" "FriendlyAppName" "${NAME}"
  WriteRegStr HKCU "Software\Classes\${PROGID}\shell\open\command" "" '"$INSTDIR\tavix-edit.exe" "%1"'
  WriteRegStr HKCU "Software\Classes\.mni\OpenWithProgids" "${PROGID}" ""
  WriteRegStr HKCU "Software\Classes\Applications\tavix-edit.exe" "FriendlyAppName" "${NAME}"
  WriteRegStr HKCU "Software\Classes\Applications\tavix-edit.exe\SupportedTypes" ".mni" ""
  WriteRegStr HKCU "Software\Classes\Applications\tavix-edit.exe\shell\open\command" "" '"$INSTDIR\tavix-edit.exe" "%1"'
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)' ; the file types changed
SectionEnd

Section "un.Tavix Edit"
  SectionIn RO
  SetShellVarContext current
  !include "${REMOVALS}"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR" ; only when nothing of the user's is left in it
  Delete "$SMPROGRAMS\${NAME}\${NAME}.lnk"
  Delete "$SMPROGRAMS\${NAME}\${NAME} Guide.lnk"
  Delete "$SMPROGRAMS\${NAME}\Read Me.lnk"
  RMDir "$SMPROGRAMS\${NAME}"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  DeleteRegKey HKCU "Software\Classes\${PROGID}"
  DeleteRegValue HKCU "Software\Classes\.mni\OpenWithProgids" "${PROGID}"
  DeleteRegKey /ifempty HKCU "Software\Classes\.mni\OpenWithProgids"
  DeleteRegKey /ifempty HKCU "Software\Classes\.mni"
  DeleteRegKey HKCU "Software\Classes\Applications\tavix-edit.exe"
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd

; Unticked unless the user ticks it, and so in a silent uninstall.
Section /o "un.My settings, recovery copies and backups"
  SetShellVarContext current
  RMDir /r "$APPDATA\${NAME}"
  RMDir /r "$LOCALAPPDATA\${NAME}"
SectionEnd
