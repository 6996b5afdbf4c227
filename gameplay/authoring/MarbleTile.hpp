#pragma once

// A board tile template while a level is assembled from tiles; it carries nothing of its own.
class MarbleTile {};
