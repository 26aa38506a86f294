#pragma once
// Installs the result windows' report commands ("Preview/Print Or Save As
// PDF") at start-up.
void UseReportCommands();
