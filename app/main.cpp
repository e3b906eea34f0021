// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The entry of the calculator: its life, in its order, is RunApplication.
#include "app/start_up.h"

int main(int argc, char** argv) { return quorvix::app::RunApplication(argc, argv); }
