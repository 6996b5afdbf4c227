#pragma once

// A placeholder that level scenes carry; it has neither data nor behaviour.
class LevelCheatsController {};
