// The one source of each precompiled-header target (cmake/Selvantar.cmake): the headers are
// compiled once there and every target of the same kind reuses them.
