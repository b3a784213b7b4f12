#pragma once

// Every screen of the program, registered in the screen registry under its form name.
namespace AllScreens {

void Register();

}  // namespace AllScreens
