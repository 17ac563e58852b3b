int trivanta_app_placeholder() { return 0; }
