#version 150 compatibility
const bool fadeWithDepth = false;
const bool arrowHead = false;
