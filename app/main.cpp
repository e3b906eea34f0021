// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The entry of the calculator: everything happens in the start-up.
#include "ui/start_up.h"

int main(int argc, char** argv) { return quorvix::ui::RunApplication(argc, argv); }
