@echo off
rem Plays kuu in the window that a double-click opens: code page 1257 shows
rem its "a-umlaut", the window bears the game's question as its title, and
rem it stays open until a key is pressed, with a line in Estonian instead of
rem pause's own, which is in the language of Windows.  cmd reads this file
rem in the console's code page, whatever that is, so its words are ASCII.
chcp 1257 >nul
title Kui kaugel on Kuu?
"%~dp0kuu.exe"
echo.
echo Akna sulgemiseks vajuta suvalist klahvi.
pause >nul
