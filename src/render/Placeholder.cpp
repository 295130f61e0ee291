namespace t7 {}
