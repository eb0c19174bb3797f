@echo off
rem Plays kuu in the window that a double-click opens: code page 1257 shows
rem its "a-umlaut", and the window stays open until a key is pressed.
chcp 1257 >nul
"%~dp0kuu.exe"
pause
