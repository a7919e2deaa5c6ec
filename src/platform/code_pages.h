// The program's own share of the code pages of the libraries it has loaded.
#pragma once

namespace nacre::platform {

// Starting the OpenGL driver runs code that is never needed again: loading its libraries and
// their static constructors (thousands in the shader compiler), the driver's probing. Those
// pages stay mapped into the process, and each touch maps its neighbours too, so a software
// driver alone leaves some 40 MiB of code resident. This unmaps the process's code pages that
// are plain copies of their files (never written, so nothing is lost); the kernel maps back
// the ones still run at their next use, from the page cache. No effect off Linux.
void releaseCodePages();

}  // namespace nacre::platform
