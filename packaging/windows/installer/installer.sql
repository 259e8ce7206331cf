-- What build-msi adds to the package that wixl builds (tavoline32.wxs):
-- one statement a line, run by msibuild after the tables of this folder
-- are imported and the database's code page is 932. Lines of "--" are
-- comments.
-- build-msi puts the package's version for @VERSION@, its UpgradeCode for
-- @UPGRADECODE@ and the project's home page for @HOMEPAGE@.
-- One product per machine: the row of the versions that this package
-- replaces includes its own (a rebuilt package of the same version
-- replaces the installed one: VersionMaxInclusive 512, with
-- MigrateFeatures 1; the attributes are part of the row's key, so the row
-- is made again), and the refusal of an older one is Japanese.
DELETE FROM `Upgrade` WHERE `ActionProperty` = 'WIX_UPGRADE_DETECTED'
INSERT INTO `Upgrade` (`UpgradeCode`, `VersionMax`, `Attributes`, `ActionProperty`) VALUES ('@UPGRADECODE@', '@VERSION@', 513, 'WIX_UPGRADE_DETECTED')
UPDATE `LaunchCondition` SET `Description` = 'このコンピューターには新しい版の Tavoline32 がインストールされています。古い版をインストールするには、先に新しい版を削除してください。' WHERE `Condition` = 'NOT WIX_DOWNGRADE_DETECTED'
INSERT INTO `LaunchCondition` (`Condition`, `Description`) VALUES ('Installed OR VersionNT > 601 OR (VersionNT = 601 AND ServicePackLevel >= 1)', 'Tavoline32 を使うには Windows 7 SP1 以降が必要です。')
-- The dialogs' font, the folder page's box and the finish page's box
-- (both ticked), what Apps & features shows, and the properties that
-- pass from the dialogs to the installation.
INSERT INTO `Property` (`Property`, `Value`) VALUES ('DefaultUIFont', 'TavolineNormal')
INSERT INTO `Property` (`Property`, `Value`) VALUES ('ADDTOPATH', '1')
INSERT INTO `Property` (`Property`, `Value`) VALUES ('LAUNCHAPP', '1')
INSERT INTO `Property` (`Property`, `Value`) VALUES ('ARPCOMMENTS', 'フィルムロール計算機')
-- The entry's support link: the project's home page (the project has no
-- help page of its own, so no ARPHELPLINK).
INSERT INTO `Property` (`Property`, `Value`) VALUES ('ARPURLINFOABOUT', '@HOMEPAGE@')
UPDATE `Property` SET `Value` = 'WIX_DOWNGRADE_DETECTED;WIX_UPGRADE_DETECTED;INSTALLDIR;ADDTOPATH;PATHASKED' WHERE `Property` = 'SecureCustomProperties'
UPDATE `Feature` SET `Title` = 'Tavoline32', `Description` = '計算機のウィンドウとコマンドラインの rollcalc' WHERE `Feature` = 'Complete'
UPDATE `Feature` SET `Title` = 'PATH に追加', `Description` = 'インストール先フォルダーを環境変数 PATH に追加します' WHERE `Feature` = 'PathFeature'
UPDATE `Shortcut` SET `Description` = 'フィルムロール計算機' WHERE `Shortcut` = 'StartMenu'
-- The install folder in the uninstall entry (InstallLocation), and the
-- program started from the finish page (an executable of the File table,
-- started without waiting: 18 + 64 + 128).
INSERT INTO `CustomAction` (`Action`, `Type`, `Source`, `Target`) VALUES ('SetARPINSTALLLOCATION', 51, 'ARPINSTALLLOCATION', '[INSTALLDIR]')
INSERT INTO `CustomAction` (`Action`, `Type`, `Source`, `Target`) VALUES ('LaunchTavoline32', 210, 'tavoline32.exe', '')
INSERT INTO `InstallExecuteSequence` (`Action`, `Sequence`) VALUES ('SetARPINSTALLLOCATION', 1001)
INSERT INTO `InstallExecuteSequence` (`Action`, `Sequence`) VALUES ('RemoveEnvironmentStrings', 3300)
INSERT INTO `InstallExecuteSequence` (`Action`, `Sequence`) VALUES ('WriteEnvironmentStrings', 5200)
-- The one settings file that earlier versions kept beside the program for
-- every user of a folder outside Program Files goes with the program on
-- uninstall (InstallMode 2), so that the folder goes too: the installed
-- program keeps each user's own in the user's folder now.
INSERT INTO `RemoveFile` (`FileKey`, `Component_`, `FileName`, `DirProperty`, `InstallMode`) VALUES ('SharedSettings', 'Window', 'tavoline32.ini', 'INSTALLDIR', 2)
-- The PATH choice kept for upgrades and repairs (the Windows Installer's
-- own migration of feature states is not relied on): an installation
-- records it (PATHCHOICE, written beside InstallDir), the next one starts
-- from it (PATHREMEMBERED "0" unticks ADDTOPATH) unless the folder page
-- has been answered (PATHASKED) or ADDTOPATH is given on the command line.
INSERT INTO `CustomAction` (`Action`, `Type`, `Source`, `Target`) VALUES ('ForgetPathChoice', 51, 'ADDTOPATH', '')
INSERT INTO `CustomAction` (`Action`, `Type`, `Source`, `Target`) VALUES ('PathChoiceOn', 51, 'PATHCHOICE', '1')
INSERT INTO `CustomAction` (`Action`, `Type`, `Source`, `Target`) VALUES ('PathChoiceOff', 51, 'PATHCHOICE', '0')
-- ADDLOCAL naming PathFeature (or ALL) on the command line asks for the
-- entry as ADDTOPATH=1 does.
INSERT INTO `InstallUISequence` (`Action`, `Condition`, `Sequence`) VALUES ('ForgetPathChoice', 'PATHREMEMBERED = "0" AND ADDTOPATH = "1" AND NOT (ADDLOCAL >< "PathFeature" OR ADDLOCAL = "ALL")', 51)
INSERT INTO `InstallExecuteSequence` (`Action`, `Condition`, `Sequence`) VALUES ('ForgetPathChoice', 'PATHREMEMBERED = "0" AND ADDTOPATH = "1" AND NOT PATHASKED AND NOT (ADDLOCAL >< "PathFeature" OR ADDLOCAL = "ALL")', 51)
INSERT INTO `InstallExecuteSequence` (`Action`, `Condition`, `Sequence`) VALUES ('PathChoiceOn', '&PathFeature = 3 OR (!PathFeature = 3 AND &PathFeature < 0)', 1002)
INSERT INTO `InstallExecuteSequence` (`Action`, `Condition`, `Sequence`) VALUES ('PathChoiceOff', 'NOT PATHCHOICE', 1003)
-- A repair (REINSTALL, what the maintenance page's repair button sends)
-- changes no feature, so it records the choice it found: the features'
-- action states during a reinstall are no measure of it (Wine reports
-- neither installed nor local for the PATH feature there), and a "0"
-- written by a repair would take the folder off PATH at the next upgrade.
INSERT INTO `CustomAction` (`Action`, `Type`, `Source`, `Target`) VALUES ('KeepPathChoice', 51, 'PATHCHOICE', '[PATHREMEMBERED]')
INSERT INTO `InstallExecuteSequence` (`Action`, `Condition`, `Sequence`) VALUES ('KeepPathChoice', 'Installed AND REINSTALL AND (PATHREMEMBERED = "0" OR PATHREMEMBERED = "1")', 1004)
-- The features as deployment tools choose them, by ADDLOCAL and REMOVE on
-- the command line: once either is given, the Windows Installer installs
-- no feature that they do not name, so a first installation with
-- REMOVE=PathFeature alone would install nothing, and one with
-- ADDLOCAL=PathFeature a PATH entry without the program. A first
-- installation (or an upgrade, a product of its own) always brings the
-- program: REMOVE alone leaves out what it names from every feature
-- (ADDLOCAL=ALL), an ADDLOCAL without Complete gets it. Both run before
-- CostFinalize, which reads the two.
INSERT INTO `CustomAction` (`Action`, `Type`, `Source`, `Target`) VALUES ('SelectEveryFeature', 51, 'ADDLOCAL', 'ALL')
INSERT INTO `CustomAction` (`Action`, `Type`, `Source`, `Target`) VALUES ('SelectTheProgram', 51, 'ADDLOCAL', 'Complete,[ADDLOCAL]')
INSERT INTO `InstallUISequence` (`Action`, `Condition`, `Sequence`) VALUES ('SelectEveryFeature', 'NOT Installed AND REMOVE AND NOT ADDLOCAL', 997)
INSERT INTO `InstallUISequence` (`Action`, `Condition`, `Sequence`) VALUES ('SelectTheProgram', 'NOT Installed AND ADDLOCAL AND ADDLOCAL <> "ALL" AND NOT (ADDLOCAL >< "Complete")', 998)
INSERT INTO `InstallExecuteSequence` (`Action`, `Condition`, `Sequence`) VALUES ('SelectEveryFeature', 'NOT Installed AND REMOVE AND NOT ADDLOCAL', 997)
INSERT INTO `InstallExecuteSequence` (`Action`, `Condition`, `Sequence`) VALUES ('SelectTheProgram', 'NOT Installed AND ADDLOCAL AND ADDLOCAL <> "ALL" AND NOT (ADDLOCAL >< "Complete")', 998)
-- The dialogs: the first page (a new installation, or the installed
-- version opened again), the progress, and the three ends.
INSERT INTO `InstallUISequence` (`Action`, `Condition`, `Sequence`) VALUES ('WelcomeDlg', 'NOT Installed', 1297)
INSERT INTO `InstallUISequence` (`Action`, `Condition`, `Sequence`) VALUES ('MaintenanceDlg', 'Installed', 1298)
INSERT INTO `InstallUISequence` (`Action`, `Sequence`) VALUES ('ProgressDlg', 1299)
INSERT INTO `InstallUISequence` (`Action`, `Sequence`) VALUES ('ExitDlg', -1)
INSERT INTO `InstallUISequence` (`Action`, `Sequence`) VALUES ('UserExitDlg', -2)
INSERT INTO `InstallUISequence` (`Action`, `Sequence`) VALUES ('FatalErrorDlg', -3)
