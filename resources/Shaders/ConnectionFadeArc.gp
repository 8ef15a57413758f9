#version 150 compatibility
const bool fadeWithDepth = true;
const bool arrowHead = true;
